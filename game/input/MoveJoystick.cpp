/*
 * Feeds two named engine axes into the virtual stick as its override direction, with the axis
 * names looked up once at wake-up.
 */
#include "game/input/MoveJoystick.h"

namespace Game::Input {

ENGINE_REGISTER_TYPE(MoveJoystick, VirtualJoystick);

void MoveJoystick::Describe(Engine::TypeBuilder<MoveJoystick>& type) {
  type.field("m_verticalAxis", &MoveJoystick::m_verticalAxis)
      .field("m_horizontalAxis", &MoveJoystick::m_horizontalAxis)
      .field("m_allowKeyboardOverride", &MoveJoystick::m_allowKeyboardOverride);
}

void MoveJoystick::Awake() {
  VirtualJoystick::Awake();
  // The ids are kept for later reads, so changing an axis name after this point has no effect.
  horizontal_ = Engine::Input::FindAxis(m_horizontalAxis);
  vertical_ = Engine::Input::FindAxis(m_verticalAxis);
}

glm::vec2 MoveJoystick::OverrideAxes() const {
  return {Engine::Input::GetAxisRaw(horizontal_), Engine::Input::GetAxisRaw(vertical_)};
}

}  // namespace Game::Input
