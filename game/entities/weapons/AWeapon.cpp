#include "game/entities/weapons/AWeapon.h"

#include "game/entities/Player.h"

namespace Game::Entities::Weapons {

ENGINE_REGISTER_TYPE(AWeapon, Engine::Behaviour);

}  // namespace Game::Entities::Weapons
