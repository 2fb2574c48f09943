#pragma once
// Game::Entities::Weapons::ASingleShotWeapon: the weapons whose shot is one m_bullet along the aim. The
// kinds built on it (Pistol, Uzi, BouncingGun, Sniper, Splasher, MissileLauncher) differ only in their
// template values and projectile template.
#include "game/entities/weapons/AWeapon.h"

namespace Game::Entities::Weapons {

class ASingleShotWeapon : public AWeapon {
 public:
  void Shoot(glm::vec2 direction) override;

 protected:
  using AWeapon::AWeapon;
};

}  // namespace Game::Entities::Weapons
