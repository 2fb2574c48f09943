/*
 * Registers BouncingGun with the engine; firing is inherited from ASingleShotWeapon unchanged.
 */
#include "game/entities/weapons/BouncingGun.h"

namespace Game::Entities::Weapons {

ENGINE_REGISTER_TYPE(BouncingGun, ASingleShotWeapon);

}  // namespace Game::Entities::Weapons
