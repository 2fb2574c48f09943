#pragma once
// Game::Input::TouchInputController: the controller used on every device. Its axes are the two sticks'
// outputs; the enable switches show or hide each stick's object (a hidden stick reads zero). At start it
// applies the stick opacity (InputSettings); whenever it is enabled, the player's touch layout (TouchLayout:
// each stick's place and size, times the stick size setting) and, for the left-handed choice, the two
// sticks' touch zones and places mirrored left for right. Devices never fight: while the player last used the
// keyboard, the mouse or a controller, the sticks' rings and knobs are hidden (their touch zones stay, and
// the keys and pads still push them); the first touch brings back what was shown.
#include <array>
#include <glm/vec2.hpp>
#include <optional>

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
  void OnEnable() override;
  void Update() override;

  [[nodiscard]] glm::vec2 moveAxis() const override;
  [[nodiscard]] glm::vec2 shootAxis() const override;
  void SetMovementActive(bool value) override;
  void SetShootingActive(bool value) override;
  // Places and sizes the sticks by the stored layout and settings.
  void ApplyLayout();

 private:
  bool sticksHidden_ = false;
  struct Zone {
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
  };
  // Each stick's touch zone as authored, taken at the first layout: the mirror starts from it.
  std::array<std::optional<Zone>, 2> authoredZones_;
};

}  // namespace Game::Input
