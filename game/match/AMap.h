#pragma once
// Game::AMap: the root object of an arena scene. On the arena's first frame it prepares its environment,
// becomes `current` and raises onMapLoaded, so the match controller can take it into the match scene and
// build the waypoint graph from the nodes under it. `current` is the arena that has started and is not
// yet destroyed. Every bug spawner of the arena lives under this object, so a message broadcast to it
// reaches them.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/types/Identifiers.h"

namespace Game::Pathfinding {
class NavNode;
}

namespace Game {

class AMap : public Engine::Behaviour {
 public:
  using Map = Types::MapId;

  std::int32_t m_maxPlayers = 15;
  // Editor aid copied to Nav.debugNodes when the arena is edited; nothing at run time.
  bool m_debugNav = false;
  Engine::Ref<Pathfinding::NavNode> tutorialSpawnNode;

  static inline Engine::Event<AMap*> onMapLoaded;

  static void Describe(Engine::TypeBuilder<AMap>& type);

  [[nodiscard]] static AMap* current() { return current_.get(); }
  [[nodiscard]] std::int32_t maxPlayers() const { return m_maxPlayers; }

  void Start() override;
  void OnDestroy() override;
  void SetMapReady();

 protected:
  virtual void LoadEnvironement() = 0;

 private:
  static inline Engine::Ref<AMap> current_;
};

}  // namespace Game
