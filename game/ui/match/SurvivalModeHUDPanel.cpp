/*
 * Registers the panel with AHUDPanel as its base type.
 */
#include "game/ui/match/SurvivalModeHUDPanel.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(SurvivalModeHUDPanel, AHUDPanel);

}  // namespace Game::UI
