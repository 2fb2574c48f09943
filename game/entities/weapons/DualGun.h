#pragma once
// Game::Entities::Weapons::DualGun: two parallel projectiles, one from each barrel m_spacing to the left
// and to the right of the spawn point, both along the aim.
#include "game/entities/weapons/AWeapon.h"

namespace Game::Entities::Weapons {

class DualGun : public AWeapon {
 public:
  float m_spacing = 0.15f;

  DualGun() : AWeapon(Id::DualGun) {}
  static void Describe(Engine::TypeBuilder<DualGun>& type);
  void Shoot(glm::vec2 direction) override;
};

}  // namespace Game::Entities::Weapons
