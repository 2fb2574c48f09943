/*
 * Registers Sniper with the engine and leaves firing to ASingleShotWeapon.
 */
#include "game/entities/weapons/Sniper.h"

namespace Game::Entities::Weapons {

ENGINE_REGISTER_TYPE(Sniper, ASingleShotWeapon);

}  // namespace Game::Entities::Weapons
