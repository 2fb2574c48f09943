#pragma once
// Game::UI::UISoftCurrencyUpdater: the coin counter (see ACurrencyUpdater); a change counts in 2 s.
#include "game/ui/ACurrencyUpdater.h"

namespace Game::UI {

class UISoftCurrencyUpdater : public ACurrencyUpdaterOf<UISoftCurrencyUpdater> {
 public:
  static constexpr float k_duration = 2.0f;
};

}  // namespace Game::UI
