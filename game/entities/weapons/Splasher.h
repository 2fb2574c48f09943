#pragma once
// Game::Entities::Weapons::Splasher: single shots that leave a damaging puddle (one projectile of its
// template along the aim).
#include "game/entities/weapons/ASingleShotWeapon.h"

namespace Game::Entities::Weapons {

class Splasher : public ASingleShotWeapon {
 public:
  Splasher() : ASingleShotWeapon(Id::Splasher) {}
};

}  // namespace Game::Entities::Weapons
