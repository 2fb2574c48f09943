#pragma once
// Game::PowerUps::PickupMultiplier: coins and hearts the fighter takes count m_multiplier times while it
// lasts.
#include <cstdint>

#include "game/entities/powerups/PowerUpKind.h"

namespace Game::PowerUps {

class PickupMultiplier : public PowerUpKind<PickupMultiplier, Types::PowerUpId::PickupMultiplier> {
 public:
  std::int32_t m_multiplier = 2;

  static void Describe(Engine::TypeBuilder<PickupMultiplier>& type) {
    type.field("m_multiplier", &PickupMultiplier::m_multiplier);
  }
  [[nodiscard]] std::int32_t multiplier() const { return m_multiplier; }
};

}  // namespace Game::PowerUps
