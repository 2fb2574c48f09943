#pragma once
// Game::PowerUps::Shield: m_damageResistance is taken off every hit on the fighter while it lasts. It must
// stay below the smallest whole hit in the data, as a larger reduction heals.
#include "game/entities/powerups/PowerUpKind.h"

namespace Game::PowerUps {

class Shield : public PowerUpKind<Shield, Types::PowerUpId::Shield> {
 public:
  float m_damageResistance = 0.0f;

  static void Describe(Engine::TypeBuilder<Shield>& type) {
    type.field("m_damageResistance", &Shield::m_damageResistance);
  }
  [[nodiscard]] float damageResistance() const { return m_damageResistance; }
};

}  // namespace Game::PowerUps
