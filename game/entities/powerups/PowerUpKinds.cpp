// The type registrations of the seven kinds (the magnet's pull lives in PickupMagnet.cpp).
#include "game/entities/powerups/FireRatePowerUp.h"
#include "game/entities/powerups/InfiniteAmmo.h"
#include "game/entities/powerups/PickupMagnet.h"
#include "game/entities/powerups/PickupMultiplier.h"
#include "game/entities/powerups/Shield.h"
#include "game/entities/powerups/SpeedPowerUp.h"
#include "game/entities/powerups/Vampirisme.h"

namespace Game::PowerUps {

ENGINE_REGISTER_TYPE(SpeedPowerUp, APowerUp);
ENGINE_REGISTER_TYPE(FireRatePowerUp, APowerUp);
ENGINE_REGISTER_TYPE(PickupMagnet, APowerUp);
ENGINE_REGISTER_TYPE(Shield, APowerUp);
ENGINE_REGISTER_TYPE(PickupMultiplier, APowerUp);
ENGINE_REGISTER_TYPE(InfiniteAmmo, APowerUp);
ENGINE_REGISTER_TYPE(Vampirisme, APowerUp);

}  // namespace Game::PowerUps
