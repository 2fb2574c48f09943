#pragma once
// Game::UI::SurvivalModeHUDPanel: the survival match's HUD: the common HUD and nothing more, for the
// survival mode's scene to use when it comes.
#include "game/ui/match/AHUDPanel.h"

namespace Game::UI {

class SurvivalModeHUDPanel : public AHUDPanel {};

}  // namespace Game::UI
