#pragma once
// Game::Input::StandaloneInputController: the keyboard-and-mouse controller kept beside the touch one;
// the manager switches it off at start (the touch controller's sticks take keys, pads and the mouse too).
// Every frame: move = the movement axes' direction; shoot = towards the mouse from the screen centre while
// fire is held, else the aim axes' direction (whatever the shooting switch), else zero. Disabled, both
// read zero.
#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "game/input/AInputController.h"

namespace Game::Input {

class StandaloneInputController : public AInputController {
 public:
  std::string m_horizontalAxis, m_verticalAxis;
  std::string m_horizontalAxis2, m_verticalAxis2;
  std::string m_fireAxis;

  static void Describe(Engine::TypeBuilder<StandaloneInputController>& type);

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  [[nodiscard]] glm::vec2 moveAxis() const override { return m_moveAxis; }
  [[nodiscard]] glm::vec2 shootAxis() const override { return m_shootAxis; }
  void SetMovementActive(bool value) override { m_moveActive = value; }
  void SetShootingActive(bool value) override { m_shootActive = value; }

 private:
  glm::vec2 m_moveAxis{0.0f, 0.0f};
  glm::vec2 m_shootAxis{0.0f, 0.0f};
  bool m_moveActive = true;
  bool m_shootActive = true;
  Engine::AxisId horizontal_, vertical_, horizontal2_, vertical2_, fire_;
};

}  // namespace Game::Input
