/*
 * Registers Uzi with the engine; shots go through ASingleShotWeapon's Shoot.
 */
#include "game/entities/weapons/Uzi.h"

namespace Game::Entities::Weapons {

ENGINE_REGISTER_TYPE(Uzi, ASingleShotWeapon);

}  // namespace Game::Entities::Weapons
