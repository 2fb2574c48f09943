/*
 * Registers the popup as a type derived from AConfirmPopup.
 */
#include "game/ui/match/GiveUpPopup.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(GiveUpPopup, AConfirmPopup);

}  // namespace Game::UI
