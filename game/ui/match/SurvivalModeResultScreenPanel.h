#pragma once
// Game::UI::SurvivalModeResultScreenPanel: the survival match's result screen: the common result screen
// and nothing more, for the survival mode's scene to use when it comes.
#include "game/ui/match/AResultScreenPanel.h"

namespace Game::UI {

class SurvivalModeResultScreenPanel : public AResultScreenPanel {};

}  // namespace Game::UI
