#pragma once
// Game::Input::MoveJoystick: the movement stick. The engine axes m_horizontalAxis / m_verticalAxis (keys,
// the pad's left stick) push it from inside: while either reads non-zero, their direction is the output.
#include <string>

#include "engine/input/Input.h"
#include "game/input/VirtualJoystick.h"

namespace Game::Input {

class MoveJoystick : public VirtualJoystick {
 public:
  std::string m_verticalAxis = "Vertical";
  std::string m_horizontalAxis = "Horizontal";
  // Carried for the scene data; the keys always push the stick.
  bool m_allowKeyboardOverride = false;

  static void Describe(Engine::TypeBuilder<MoveJoystick>& type);

  void Awake() override;

 protected:
  [[nodiscard]] glm::vec2 OverrideAxes() const override;

 private:
  Engine::AxisId horizontal_, vertical_;
};

}  // namespace Game::Input
