/*
 * Hands each new spider its first waypoint and takes the kind's settings from the game
 * configuration.
 */
#include "game/entities/enemies/SpiderSpawner.h"

#include "game/core/GameManager.h"
#include "game/entities/enemies/Spider.h"
#include "game/pathfinding/NavNode.h"

namespace Game::Entities::Enemies {

ENGINE_REGISTER_TYPE(SpiderSpawner, AEnemySpawner);

void SpiderSpawner::Describe(Engine::TypeBuilder<SpiderSpawner>& type) {
  type.field("m_firstNavNode", &SpiderSpawner::m_firstNavNode);
}

const GameConfig::BugConfig& SpiderSpawner::bugConfig() const {
  return GameManager::config().enemies.spider;
}

void SpiderSpawner::Prepare(AEnemy& bug) {
  // Without a waypoint the spider would never be given a velocity, as its FixedUpdate returns
  // early.
  if (auto* spider = dynamic_cast<Spider*>(&bug)) spider->setDestinationNode(m_firstNavNode.get());
}

}  // namespace Game::Entities::Enemies
