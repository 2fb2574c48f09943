/*
 * Adds to the base spawner only what flies need: their configuration entry and a starting
 * waypoint, which the base class has set through Prepare before it announces the bug.
 */
#pragma once
// Game::Entities::Enemies::FlySpawner: releases flies, each heading first for m_firstNavNode.
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/entities/enemies/AEnemySpawner.h"

namespace Game::Pathfinding {
class NavNode;
}

namespace Game::Entities::Enemies {

class FlySpawner : public AEnemySpawner {
 public:
  Engine::Ref<Pathfinding::NavNode> m_firstNavNode;

  static void Describe(Engine::TypeBuilder<FlySpawner>& type);

 protected:
  [[nodiscard]] const GameConfig::BugConfig& bugConfig() const override;
  void Prepare(AEnemy& bug) override;
};

}  // namespace Game::Entities::Enemies
