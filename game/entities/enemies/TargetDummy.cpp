/*
 * Registers the dummy as a bug with no fields of its own.
 */
#include "game/entities/enemies/TargetDummy.h"

namespace Game::Entities::Enemies {

ENGINE_REGISTER_TYPE(TargetDummy, AEnemy);

}  // namespace Game::Entities::Enemies
