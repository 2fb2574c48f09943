/*
 * Registers MissileLauncher with the engine; Shoot comes from ASingleShotWeapon.
 */
#include "game/entities/weapons/MissileLauncher.h"

namespace Game::Entities::Weapons {

ENGINE_REGISTER_TYPE(MissileLauncher, ASingleShotWeapon);

}  // namespace Game::Entities::Weapons
