/*
 * Polls input axes in Update and caches two vectors, each a direction or zero, which the getters
 * return without reading input again. Awake must run first, since it turns the axis names into the
 * ids that Update reads. OnDisable clears both vectors so that the last direction polled does not
 * linger.
 */
#include "game/input/StandaloneInputController.h"

#include <glm/geometric.hpp>

#include "engine/ui/UiSystem.h"

namespace Game::Input {

ENGINE_REGISTER_TYPE(StandaloneInputController, AInputController);

namespace {
// The length test avoids dividing zero by zero, which would give NaN. For example, (3, 4) becomes
// (0.6, 0.8).
glm::vec2 Normalized(glm::vec2 value) {
  const float length = glm::length(value);
  return length > 0.0f ? value / length : glm::vec2(0.0f);
}
glm::vec2 Raw(Engine::AxisId x, Engine::AxisId y) {
  return {Engine::Input::GetAxisRaw(x), Engine::Input::GetAxisRaw(y)};
}
}  // namespace

void StandaloneInputController::Describe(Engine::TypeBuilder<StandaloneInputController>& type) {
  using S = StandaloneInputController;
  type.field("m_horizontalAxis", &S::m_horizontalAxis)
      .field("m_verticalAxis", &S::m_verticalAxis)
      .field("m_horizontalAxis2", &S::m_horizontalAxis2)
      .field("m_verticalAxis2", &S::m_verticalAxis2)
      .field("m_fireAxis", &S::m_fireAxis);
}

void StandaloneInputController::Awake() {
  // The names are resolved only here, so changing a name later has no effect on the ids in use.
  horizontal_ = Engine::Input::FindAxis(m_horizontalAxis);
  vertical_ = Engine::Input::FindAxis(m_verticalAxis);
  horizontal2_ = Engine::Input::FindAxis(m_horizontalAxis2);
  vertical2_ = Engine::Input::FindAxis(m_verticalAxis2);
  fire_ = Engine::Input::FindAxis(m_fireAxis);
}

void StandaloneInputController::Update() {
  m_moveAxis = m_moveActive ? Normalized(Raw(horizontal_, vertical_)) : glm::vec2(0.0f);
  // A click on a button (pause, retry) is the button's, not a shot.
  const bool clickOnControl = Engine::UI::UiSystem::Get().eventSystem().IsPressingControl(0);
  if (Engine::Input::GetAxis(fire_) > 0.0f && m_shootActive && !clickOnControl) {
    m_shootAxis = Normalized(Engine::Input::mousePosition() - Engine::Input::screenSize() * 0.5f);
    // Returning here keeps the aim axes from overwriting the mouse direction.
    return;
  }
  m_shootAxis = Normalized(Raw(horizontal2_, vertical2_));
}

void StandaloneInputController::OnDisable() {
  m_moveAxis = {0.0f, 0.0f};
  m_shootAxis = {0.0f, 0.0f};
}

}  // namespace Game::Input
