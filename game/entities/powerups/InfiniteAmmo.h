#pragma once
// Game::PowerUps::InfiniteAmmo: the fighter's shots use no ammunition while it lasts.
#include "game/entities/powerups/PowerUpKind.h"

namespace Game::PowerUps {

class InfiniteAmmo : public PowerUpKind<InfiniteAmmo, Types::PowerUpId::InfiniteAmmo> {};

}  // namespace Game::PowerUps
