#pragma once
// Game::PowerUps::PickupMagnet: every physics step while it lasts, pulls the coins and hearts lying within
// m_effectRadius of the fighter towards it, unless a wall stands between them; weapon and power-up pickups
// stay put. A pickup without a physics body is moved m_attractionForce × step units per step, one with a
// body is pushed by that force. The pickups are then taken by the fighter's normal contact.
#include "game/entities/powerups/PowerUpKind.h"

namespace Game::PowerUps {

class PickupMagnet : public PowerUpKind<PickupMagnet, Types::PowerUpId::PickupMagnet> {
 public:
  float m_effectRadius = 15.0f;
  float m_attractionForce = 10.0f;

  static void Describe(Engine::TypeBuilder<PickupMagnet>& type) {
    type.field("m_effectRadius", &PickupMagnet::m_effectRadius)
        .field("m_attractionForce", &PickupMagnet::m_attractionForce);
  }

  void FixedUpdate() override;
};

}  // namespace Game::PowerUps
