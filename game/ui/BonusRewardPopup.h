#pragma once
// Game::UI::BonusRewardPopup: the match result screen's popup for the bonus gauge's gold crate. It adds
// nothing to ARewardBoxPopup but its own type, so a scene's UI manager holds it apart from the other reward
// box popup.
//
// Entry point: grant the crate first, then open it:
//   Helpers::CrateHelper::GrantRewards(crate);            // player data changed and saved
//   auto* popup = BonusRewardPopup::Open(UI(), crate);  // shown over the current panel
//   closed_ = popup->onClosed.Subscribe(...);              // go on when the player closes it
#include "game/ui/ARewardBoxPopup.h"

namespace Game::UI {

class BonusRewardPopup : public ARewardBoxPopup {
 public:
  // Opens the scene's BonusRewardPopup with `crate`; null (and a log line) when `ui` has none.
  static BonusRewardPopup* Open(AUIManager& ui, const Crate& crate) {
    return OpenWith<BonusRewardPopup>(ui, crate);
  }
};

}  // namespace Game::UI
