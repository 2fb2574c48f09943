#pragma once
// Game::AMatchScreens: what a match controller asks of its screens: which panel is the root one (HUD,
// pause, game-over, result), the fighter's values shown on the HUD, the result figures, and the back
// action on the root panel (onLeaveRootPanel). The match UI manager of the in-match HUD work implements it;
// until then a stand-in does. Show(panel) makes that panel the only one shown and current() answers it.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/TypeBuilder.h"

namespace Game::Entities {
class Player;
}

namespace Game {

class AMatchScreens : public Engine::Behaviour {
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

 private:
  Panel current_ = Panel::None;
};

}  // namespace Game
