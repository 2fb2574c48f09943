#pragma once
// Game::PowerUps::FireRatePowerUp: the fighter's weapons fire (1 + m_fireRateMultBonus) times as often
// while it lasts.
#include "game/entities/powerups/PowerUpKind.h"

namespace Game::PowerUps {

class FireRatePowerUp : public PowerUpKind<FireRatePowerUp, Types::PowerUpId::FireRateUp> {
 public:
  float m_fireRateMultBonus = 1.25f;

  static void Describe(Engine::TypeBuilder<FireRatePowerUp>& type) {
    type.field("m_fireRateMultBonus", &FireRatePowerUp::m_fireRateMultBonus);
  }
  [[nodiscard]] float fireRateBonus() const { return m_fireRateMultBonus; }
};

}  // namespace Game::PowerUps
