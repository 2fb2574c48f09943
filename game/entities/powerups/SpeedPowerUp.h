#pragma once
// Game::PowerUps::SpeedPowerUp: adds m_bonusSpeed to the fighter's speed while it lasts (the total stays
// capped by the fighter's maximum speed).
#include "game/entities/powerups/PowerUpKind.h"

namespace Game::PowerUps {

class SpeedPowerUp : public PowerUpKind<SpeedPowerUp, Types::PowerUpId::SpeedUp> {
 public:
  float m_bonusSpeed = 15.0f;

  static void Describe(Engine::TypeBuilder<SpeedPowerUp>& type) {
    type.field("m_bonusSpeed", &SpeedPowerUp::m_bonusSpeed);
  }
  [[nodiscard]] float bonusSpeed() const { return m_bonusSpeed; }
};

}  // namespace Game::PowerUps
