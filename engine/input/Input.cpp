/*
 * Answers input queries by forwarding them to the one InputState, keeping nothing itself. Button
 * states are worked out here from the raw axis value of this frame and the previous one, and mouse
 * buttons are looked up as keys.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/InputState.h"

namespace Engine {

namespace {
InputState& State() {
  return InputState::Get();
}
KeyCode MouseKey(int button) {
  // Numbers outside 0 to 2 become None instead of running into whatever key codes follow; button 2
  // gives Mouse0 + 2.
  if (button < 0 || button > 2) return KeyCode::None;
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}
}  // namespace

AxisId Input::FindAxis(std::string_view name) {
  return State().FindAxis(name);
}
float Input::GetAxis(AxisId axis) {
  return State().axis(axis);
}
float Input::GetAxisRaw(AxisId axis) {
  return State().axisRaw(axis);
}
bool Input::GetButton(AxisId axis) {
  return State().axisRaw(axis) != 0.0f;
}
bool Input::GetButtonDown(AxisId axis) {
  // Raw values of 0, 1, 1, 0 over four frames give Down in the second and Up in the fourth. A jump
  // from -1 to 1 gives neither, as the axis never read zero.
  return State().axisRaw(axis) != 0.0f && State().previousAxisRaw(axis) == 0.0f;
}
bool Input::GetButtonUp(AxisId axis) {
  return State().axisRaw(axis) == 0.0f && State().previousAxisRaw(axis) != 0.0f;
}

bool Input::GetKey(KeyCode key) {
  return State().held(key);
}
bool Input::GetKeyDown(KeyCode key) {
  return State().pressed(key);
}
bool Input::GetKeyUp(KeyCode key) {
  return State().released(key);
}
bool Input::backKeyDown() {
  return GetKeyDown(KeyCode::Escape) || GetKeyDown(KeyCode::JoystickBack) || GetKeyDown(KeyCode::AppBack);
}
bool Input::anyKeyDown() {
  return State().anyPressed();
}

bool Input::anyKeyOrTapDown() {
  return anyKeyDown() ||
         std::ranges::any_of(touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

glm::vec2 Input::mousePosition() {
  return State().mousePosition();
}
bool Input::GetMouseButton(int button) {
  return State().held(MouseKey(button));
}
bool Input::GetMouseButtonDown(int button) {
  return State().pressed(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
  return State().released(MouseKey(button));
}

int Input::touchCount() {
  return static_cast<int>(State().touches().size());
}
const Touch& Input::GetTouch(int index) {
  // at() throws std::out_of_range for a bad index, negative ones included, since the cast makes
  // them huge. The reference points into the state's own list, so copy the Touch to keep it.
  return State().touches().at(static_cast<std::size_t>(index));
}
std::span<const Touch> Input::touches() {
  return State().touches();
}

std::vector<std::string> Input::GetJoystickNames() {
  return State().controllerNames();
}
glm::vec2 Input::screenSize() {
  return State().screenSize();
}

InputDevice Input::lastUsedDevice() {
  return State().lastUsedDevice();
}

KeyCode Input::ButtonKey(AxisId axis, InputDevice device, bool positive) {
  return State().ButtonKey(axis, device, positive);
}

void Input::Rumble(float lowMotor, float highMotor, int milliseconds) {
  InputState::Get().RequestRumble({lowMotor, highMotor, milliseconds});
}

}  // namespace Engine
