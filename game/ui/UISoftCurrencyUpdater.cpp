/*
 * Registers the coin counter's type with ACurrencyUpdater as its base.
 */
#include "game/ui/UISoftCurrencyUpdater.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(UISoftCurrencyUpdater, ACurrencyUpdater);

}  // namespace Game::UI
