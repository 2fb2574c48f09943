/*
 * Lets the derived arena prepare itself, then publishes it as current and raises onMapLoaded, in
 * that order, so listeners find the environment ready and current set.
 */
#include "game/match/AMap.h"

#include "game/pathfinding/NavNode.h"

namespace Game {

ENGINE_REGISTER_TYPE(AMap, Engine::Behaviour);

void AMap::Describe(Engine::TypeBuilder<AMap>& type) {
  type.field("m_maxPlayers", &AMap::m_maxPlayers)
      .field("m_debugNav", &AMap::m_debugNav)
      .field("tutorialSpawnNode", &AMap::tutorialSpawnNode);
}

void AMap::Start() {
  LoadEnvironement();
  current_ = this;
  SetMapReady();
}

void AMap::OnDestroy() {
  if (current_ == this) current_.reset();
}

void AMap::SetMapReady() {
  onMapLoaded.Raise(this);
}

}  // namespace Game
