#pragma once
// Game::Input::TouchInputController: the controller used on every device. Its axes are the two sticks'
// outputs; the enable switches show or hide each stick's object (a hidden stick reads zero). At start it
// applies the player's stick settings (InputSettings): size, opacity and, for the left-handed layout, the
// two sticks' places swapped left for right. Devices never fight: while the player last used the keyboard,
// the mouse or a controller, the sticks' rings and knobs are hidden (their touch zones stay, and the keys
// and pads still push them); the first touch brings back what was shown.
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/input/AInputController.h"

namespace Game::Input {

class MoveJoystick;
class ShootJoystick;

class TouchInputController : public AInputController {
 public:
  Engine::Ref<MoveJoystick> m_moveStick;
  Engine::Ref<ShootJoystick> m_shootStick;

  static void Describe(Engine::TypeBuilder<TouchInputController>& type);

  void Awake() override;
  void Update() override;

  [[nodiscard]] glm::vec2 moveAxis() const override;
  [[nodiscard]] glm::vec2 shootAxis() const override;
  void SetMovementActive(bool value) override;
  void SetShootingActive(bool value) override;

 private:
  bool sticksHidden_ = false;
};

}  // namespace Game::Input
