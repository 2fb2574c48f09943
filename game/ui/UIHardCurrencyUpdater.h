#pragma once
// Game::UI::UIHardCurrencyUpdater: the diamond counter (see ACurrencyUpdater); a change counts in 0.5 s.
#include "game/ui/ACurrencyUpdater.h"

namespace Game::UI {

class UIHardCurrencyUpdater : public ACurrencyUpdaterOf<UIHardCurrencyUpdater> {
 public:
  static constexpr float k_duration = 0.5f;
};

}  // namespace Game::UI
