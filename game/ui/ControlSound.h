#pragma once
// Game::UI::ControlSound: the interface sound of a toggle or a slider on the same object, as PushButton
// has its click. It answers the player alone (a toggle pressed; a slider pressed, dragged or moved by a key
// to a new value), never a value set from code, so opening a screen stays quiet. A dragged slider ticks
// at most every kSliderTickSeconds of unscaled time, so a drag does not rattle.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Game::UI {

class ControlSound : public Engine::Behaviour {
 public:
  static constexpr double kSliderTickSeconds = 0.08;

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSliderChanged();

  Engine::Subscription toggled_;
  Engine::Subscription slid_;
  double lastTick_ = -1.0;
};

}  // namespace Game::UI
