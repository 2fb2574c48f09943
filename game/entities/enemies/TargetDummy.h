#pragma once
// Game::Entities::Enemies::TargetDummy: a bug that stands still, for trying weapons out and for tests
// of everything that hurts bugs. It behaves as any bug under fire: it dies once and is destroyed.
#include "engine/core/TypeBuilder.h"
#include "game/entities/enemies/AEnemy.h"

namespace Game::Entities::Enemies {

class TargetDummy : public AEnemy {
 public:
  TargetDummy() : AEnemy(Type::Fly) {}
};

}  // namespace Game::Entities::Enemies
