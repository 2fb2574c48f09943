#pragma once
// Game::Entities::Weapons::Uzi: fast, light single shots (one projectile of its template along the aim).
#include "game/entities/weapons/ASingleShotWeapon.h"

namespace Game::Entities::Weapons {

class Uzi : public ASingleShotWeapon {
 public:
  Uzi() : ASingleShotWeapon(Id::Uzi) {}
};

}  // namespace Game::Entities::Weapons
