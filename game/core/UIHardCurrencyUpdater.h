#pragma once
// Game::UIHardCurrencyUpdater: the diamond counter's static side (see CurrencyUpdaterChannel); the
// counter widget itself comes with the interface widgets.
#include "game/core/CurrencyUpdaterChannel.h"

namespace Game {

class UIHardCurrencyUpdater : public CurrencyUpdaterChannel<UIHardCurrencyUpdater> {};

}  // namespace Game
