#pragma once
// Game::UI::CrateRewardPopup: the main menu's and the shop's crate popup. It adds nothing to ARewardBoxPopup
// but its own type, so a scene's UI manager holds it apart from the other reward box popup.
//
// Entry point: grant the crate first, then open it:
//   Helpers::CrateHelper::GrantRewards(crate);            // player data changed and saved
//   auto* popup = CrateRewardPopup::Open(UI(), crate);  // shown over the current panel
//   closed_ = popup->onClosed.Subscribe(...);              // go on when the player closes it
#include "game/ui/ARewardBoxPopup.h"

namespace Game::UI {

class CrateRewardPopup : public ARewardBoxPopup {
 public:
  // Opens the scene's CrateRewardPopup with `crate`; null (and a log line) when `ui` has none.
  static CrateRewardPopup* Open(AUIManager& ui, const Crate& crate) {
    return OpenWith<CrateRewardPopup>(ui, crate);
  }
};

}  // namespace Game::UI
