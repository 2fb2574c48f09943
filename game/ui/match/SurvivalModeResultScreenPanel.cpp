/*
 * Registers the result screen with AResultScreenPanel as its base type.
 */
#include "game/ui/match/SurvivalModeResultScreenPanel.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(SurvivalModeResultScreenPanel, AResultScreenPanel);

}  // namespace Game::UI
