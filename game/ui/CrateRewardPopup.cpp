/*
 * Registers the popup type with ARewardBoxPopup as its base, nothing more.
 */
#include "game/ui/CrateRewardPopup.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(CrateRewardPopup, ARewardBoxPopup);

}  // namespace Game::UI
