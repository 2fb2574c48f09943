#pragma once
// Game::Entities::Weapons::BouncingGun: single shots whose projectiles bounce off walls (one projectile of
// its template along the aim).
#include "game/entities/weapons/ASingleShotWeapon.h"

namespace Game::Entities::Weapons {

class BouncingGun : public ASingleShotWeapon {
 public:
  BouncingGun() : ASingleShotWeapon(Id::BouncingGun) {}
};

}  // namespace Game::Entities::Weapons
