/*
 * Supplies the wasp's configuration entry; Prepare is not overridden, as wasps use no waypoints.
 */
#include "game/entities/enemies/WaspSpawner.h"

#include "game/core/GameManager.h"

namespace Game::Entities::Enemies {

ENGINE_REGISTER_TYPE(WaspSpawner, AEnemySpawner);

const GameConfig::BugConfig& WaspSpawner::bugConfig() const {
  return GameManager::config().enemies.wasp;
}

}  // namespace Game::Entities::Enemies
