/*
 * Registers the popup type with ARewardBoxPopup as its base, nothing more.
 */
#include "game/ui/BonusRewardPopup.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(BonusRewardPopup, ARewardBoxPopup);

}  // namespace Game::UI
