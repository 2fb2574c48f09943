/*
 * Registers AMatchScreens with the engine as a type under UI::AUIManager.
 */
#include "game/match/AMatchScreens.h"

namespace Game {

ENGINE_REGISTER_TYPE(AMatchScreens, UI::AUIManager);

}  // namespace Game
