#pragma once
// Game::UI::SurvivalModeUIManager: the survival match's UI manager, for the survival mode's scene to use
// when it comes; it has nothing of its own yet.
#include "game/ui/match/AGameUIManager.h"

namespace Game::UI {

class SurvivalModeUIManager : public AGameUIManager {};

}  // namespace Game::UI
