#pragma once
// Game::UI::ControlSound: the interface sound of a toggle, a slider or a text field on the same object, as
// PushButton has its click. It answers the player alone (a toggle pressed; a slider pressed, dragged or moved
// by a key to a new value; a character typed or deleted), never a value set from code, so opening a screen
// stays quiet. A dragged slider or fast typing ticks at most every kTickSeconds of unscaled time, so it does
// not rattle.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Game::UI {

class ControlSound : public Engine::Behaviour {
 public:
  static constexpr double kTickSeconds = 0.08;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Tick();

  Engine::Subscription toggled_;
  Engine::Subscription slid_;
  Engine::Subscription typed_;
  double lastTick_ = -1.0;
};

}  // namespace Game::UI
