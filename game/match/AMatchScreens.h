#pragma once
// Game::AMatchScreens: the match's UI manager as the match controller sees it: which screen is up (HUD,
// pause, game-over, result), the fighter's values shown on the HUD, the result figures, and the back
// action on the root panel (onLeaveRootPanel, raised by the UI manager's OnLeaveRootPanel). The match UI
// manager of the in-match HUD work implements it; until then a stand-in does. Show(panel) opens that
// screen and current() answers it.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/AUIManager.h"

namespace Game::Entities {
class Player;
}
namespace Game::Entities::Props {
class Chest;
}

namespace Game {

class AMatchScreens : public UI::AUIManager {
 public:
  enum class Panel : std::uint8_t { None, HUD, Pause, GameOver, Result };

  Engine::Event<> onLeaveRootPanel;

  [[nodiscard]] Panel current() const { return current_; }
  virtual void Show(Panel panel) { current_ = panel; }
  // The local fighter's values changed (score, level, banked coins, weapon, ammunition, health).
  virtual void ShowFighter(const Entities::Player& /*fighter*/) {}
  // The end of a match: the fighter's figures once its banked coins are final.
  virtual void ShowResult(const Entities::Player& /*fighter*/) {}
  // The frozen match's "tap or press a key to resume" line, over whatever panel is shown.
  virtual void ShowResumePrompt(bool /*shown*/) {}
  // The HUD's chest pointer aims at this chest; none aims it at the centre of the screen.
  virtual void SetChestLocalizatorTarget(const Entities::Props::Chest* /*chest*/) {}

 protected:
  void OnLeaveRootPanel() override { onLeaveRootPanel.Raise(); }

 private:
  Panel current_ = Panel::None;
};

}  // namespace Game
