/*
 * Registers Splasher with the engine and inherits ASingleShotWeapon's Shoot as is.
 */
#include "game/entities/weapons/Splasher.h"

namespace Game::Entities::Weapons {

ENGINE_REGISTER_TYPE(Splasher, ASingleShotWeapon);

}  // namespace Game::Entities::Weapons
