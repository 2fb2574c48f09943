#pragma once
// Game::Entities::Enemies::WaspSpawner: releases wasps, which start circling where they appear.
#include "engine/core/TypeBuilder.h"
#include "game/entities/enemies/AEnemySpawner.h"

namespace Game::Entities::Enemies {

class WaspSpawner : public AEnemySpawner {
 protected:
  [[nodiscard]] const GameConfig::BugConfig& bugConfig() const override;
};

}  // namespace Game::Entities::Enemies
