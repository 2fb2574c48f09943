#pragma once
// Game::Entities::Weapons::MissileLauncher: single homing missiles (one projectile of its template along the
// aim).
#include "game/entities/weapons/ASingleShotWeapon.h"

namespace Game::Entities::Weapons {

class MissileLauncher : public ASingleShotWeapon {
 public:
  MissileLauncher() : ASingleShotWeapon(Id::MissileLaucher) {}
};

}  // namespace Game::Entities::Weapons
