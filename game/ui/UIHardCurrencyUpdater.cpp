/*
 * Registers the diamond counter's type with ACurrencyUpdater as its base.
 */
#include "game/ui/UIHardCurrencyUpdater.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(UIHardCurrencyUpdater, ACurrencyUpdater);

}  // namespace Game::UI
