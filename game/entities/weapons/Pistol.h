#pragma once
// Game::Entities::Weapons::Pistol: the default weapon: a steady single shot (one projectile of its template
// along the aim).
#include "game/entities/weapons/ASingleShotWeapon.h"

namespace Game::Entities::Weapons {

class Pistol : public ASingleShotWeapon {
 public:
  Pistol() : ASingleShotWeapon(Id::Pistol) {}
};

}  // namespace Game::Entities::Weapons
