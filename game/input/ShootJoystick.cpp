/*
 * Turns held keys, pad axes and the fire button into an aim vector, which the base stick
 * normalises in its own Update. Raw axes win; failing those, a held fire with no finger on the
 * stick takes the mouse direction or the remembered aim.
 */
#include "game/input/ShootJoystick.h"

#include <glm/geometric.hpp>

#include "engine/ui/UiSystem.h"

namespace Game::Input {

ENGINE_REGISTER_TYPE(ShootJoystick, VirtualJoystick);

void ShootJoystick::Describe(Engine::TypeBuilder<ShootJoystick>& type) {
  type.field("m_fireAxis", &ShootJoystick::m_fireAxis)
      .field("m_allowMouseOverride", &ShootJoystick::m_allowMouseOverride);
}

void ShootJoystick::Awake() {
  VirtualJoystick::Awake();
  horizontal_ = Engine::Input::FindAxis("Horizontal2Android");
  vertical_ = Engine::Input::FindAxis("Vertical2Android");
  fire_ = Engine::Input::FindAxis(m_fireAxis);
}

void ShootJoystick::Update() {
  VirtualJoystick::Update();
  // Runs after the base update so that axis() is this frame's output. Zero output is skipped, so a
  // held fire still has a direction to repeat.
  if (moved()) lastAim_ = axis();
}

glm::vec2 ShootJoystick::OverrideAxes() const {
  const glm::vec2 pushed{Engine::Input::GetAxisRaw(horizontal_), Engine::Input::GetAxisRaw(vertical_)};
  if (pushed.x != 0.0f || pushed.y != 0.0f) return pushed;
  // A click on a button (pause, retry) is the button's, not a shot.
  if (touches() > 0 || !Engine::Input::GetButton(fire_) ||
      Engine::UI::UiSystem::Get().eventSystem().IsPressingControl(0))
    return {0.0f, 0.0f};
  return FireDirection();
}

glm::vec2 ShootJoystick::FireDirection() const {
  if (!m_allowMouseOverride || !Engine::Input::GetMouseButton(0)) return lastAim_;
  const glm::vec2 fromCentre = Engine::Input::mousePosition() - Engine::Input::screenSize() * 0.5f;
  // Within a pixel of the centre there is no usable direction. On a 1280 x 720 screen, a mouse at
  // (960, 360) gives (320, 0).
  return glm::length(fromCentre) > 1.0f ? fromCentre : lastAim_;
}

}  // namespace Game::Input
