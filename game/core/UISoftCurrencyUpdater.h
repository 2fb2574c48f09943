#pragma once
// Game::UISoftCurrencyUpdater: the coin counter's static side (see CurrencyUpdaterChannel); the counter
// widget itself comes with the interface widgets.
#include "game/core/CurrencyUpdaterChannel.h"

namespace Game {

class UISoftCurrencyUpdater : public CurrencyUpdaterChannel<UISoftCurrencyUpdater> {};

}  // namespace Game
