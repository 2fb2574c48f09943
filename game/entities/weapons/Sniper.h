#pragma once
// Game::Entities::Weapons::Sniper: slow, long, piercing single shots (one projectile of its template along
// the aim).
#include "game/entities/weapons/ASingleShotWeapon.h"

namespace Game::Entities::Weapons {

class Sniper : public ASingleShotWeapon {
 public:
  Sniper() : ASingleShotWeapon(Id::Sniper) {}
};

}  // namespace Game::Entities::Weapons
