/*
 * Registers the popup under its AConfirmPopup base and adds no behaviour.
 */
#include "game/ui/menu/ImportConfirmationPopup.h"

#include "engine/core/TypeBuilder.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(ImportConfirmationPopup, AConfirmPopup);

}  // namespace Game::UI
