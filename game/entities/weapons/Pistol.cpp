/*
 * Registers Pistol with the engine; its firing code is ASingleShotWeapon's.
 */
#include "game/entities/weapons/Pistol.h"

namespace Game::Entities::Weapons {

ENGINE_REGISTER_TYPE(Pistol, ASingleShotWeapon);

}  // namespace Game::Entities::Weapons
