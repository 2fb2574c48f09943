#pragma once
// Game::UI::ImportConfirmationPopup: asks before the settings' import replaces the progress and settings by
// the exported ones. The settings panel answers it.
#include "game/ui/AConfirmPopup.h"

namespace Game::UI {

class ImportConfirmationPopup : public AConfirmPopup {};

}  // namespace Game::UI
