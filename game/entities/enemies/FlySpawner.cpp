/*
 * Hands each new fly its first waypoint and takes the kind's settings from the game configuration.
 */
#include "game/entities/enemies/FlySpawner.h"

#include "game/core/GameManager.h"
#include "game/entities/enemies/Fly.h"
#include "game/pathfinding/NavNode.h"

namespace Game::Entities::Enemies {

ENGINE_REGISTER_TYPE(FlySpawner, AEnemySpawner);

void FlySpawner::Describe(Engine::TypeBuilder<FlySpawner>& type) {
  type.field("m_firstNavNode", &FlySpawner::m_firstNavNode);
}

const GameConfig::BugConfig& FlySpawner::bugConfig() const {
  return GameManager::config().enemies.fly;
}

void FlySpawner::Prepare(AEnemy& bug) {
  // A template whose bug is not a Fly is left as it is, without a waypoint.
  if (auto* fly = dynamic_cast<Fly*>(&bug)) fly->setDestinationNode(m_firstNavNode.get());
}

}  // namespace Game::Entities::Enemies
