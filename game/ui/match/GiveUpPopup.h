#pragma once
// Game::UI::GiveUpPopup: "give up this match?" over the pause screen. Its yes is handled by the pause
// screen that opens it; no, back and the close button decline and leave the match paused.
#include "game/ui/AConfirmPopup.h"

namespace Game::UI {

class GiveUpPopup : public AConfirmPopup {};

}  // namespace Game::UI
