/*
 * Collects raw input as events arrive and turns it once a frame into held, pressed and released
 * keys and named axis values. The setters only note what happened; UpdateAxes compares that with
 * the last frame, so key edges and axes change there and not in the middle of event handling. A
 * frame therefore runs BeginFrame, then the setters, then UpdateAxes. axes_ and smoothed_ run in
 * parallel by index, while named_ groups those indices by axis name, and an AxisId is a position
 * in named_.
 */
#include "engine/input/InputState.h"

#include "engine/core/EngineContext.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {
float MoveTowards(float current, float target, float maxStep) {
  if (std::abs(target - current) <= maxStep) return target;
  return current + (target > current ? maxStep : -maxStep);
}
// Compares size but keeps the sign. On a tie the first argument stays, so of 0.5 and -0.5 the
// earlier source wins.
float Larger(float a, float b) {
  return std::abs(b) > std::abs(a) ? b : a;
}
}  // namespace

namespace {
const EngineContext::Registration<InputState> registration{EngineContext::Part::InputState};
}

InputState& InputState::Get() {
  return EngineContext::Get<InputState>(EngineContext::Part::InputState);
}

void InputState::SetAxes(std::vector<InputAxis> axes) {
  axes_ = std::move(axes);
  smoothed_.assign(axes_.size(), 0.0f);
  // Names keep their ids across reloads, so AxisIds held by game code stay right.
  for (NamedAxis& named : named_) named.sources.clear();
  // If entries 0 and 3 are both "Horizontal", they share one NamedAxis with sources {0, 3}. A name
  // no longer in the list keeps its slot with no sources, and FindAxis treats it as unknown.
  for (std::size_t i = 0; i < axes_.size(); ++i) {
    auto found = std::find_if(named_.begin(), named_.end(),
                              [&](const NamedAxis& n) { return n.name == axes_[i].name; });
    if (found == named_.end()) {
      named_.push_back({axes_[i].name, {}, std::nullopt});
      // push_back may move the vector's storage, so the iterator has to be taken again.
      found = named_.end() - 1;
    }
    found->sources.push_back(i);
  }
}

// Searches by name, so callers should keep the id. An unknown name is logged only the first time,
// as insert reports whether it was new, and gives an id that is not valid.
AxisId InputState::FindAxis(std::string_view name) {
  for (std::size_t i = 0; i < named_.size(); ++i)
    if (named_[i].name == name && !named_[i].sources.empty()) return {static_cast<int>(i)};
  if (reportedUnknown_.insert(std::string(name)).second)
    spdlog::error("Input: no axis is named \"{}\"", name);
  return {};
}

// Finds the key to show for an axis: sources in file order, main key before alternative. With
// Space as positive and JoystickA as altPositive, KeyboardMouse gives Space and Controller gives
// JoystickA. Mouse buttons are passed over, and other devices get None.
KeyCode InputState::ButtonKey(AxisId id, InputDevice device, bool positive) const {
  if (!id.valid() || static_cast<std::size_t>(id.index) >= named_.size()) return KeyCode::None;
  if (device != InputDevice::KeyboardMouse && device != InputDevice::Controller) return KeyCode::None;
  const bool pad = device == InputDevice::Controller;
  for (const std::size_t source : named_[static_cast<std::size_t>(id.index)].sources) {
    const InputAxis& axis = axes_[source];
    for (const KeyCode key :
         positive ? std::array{axis.positive, axis.altPositive} : std::array{axis.negative, axis.altNegative})
      if (key != KeyCode::None && !IsMouseButton(key) && IsControllerButton(key) == pad) return key;
  }
  return KeyCode::None;
}

// Unlike SetAxes this forgets the names, so an AxisId taken earlier may point at another axis
// afterwards. The screen size is left alone.
void InputState::Reset() {
  axes_.clear();
  smoothed_.clear();
  named_.clear();
  reportedUnknown_.clear();
  keyboard_ = {};
  held_ = {};
  pressed_ = {};
  released_ = {};
  pressedByEvent_ = {};
  controllers_.clear();
  touches_.clear();
  mousePosition_ = {0.0f, 0.0f};
  lastUsedDevice_ = InputDevice::None;
  rumble_.reset();
  rumblesRequested_ = 0;
}

// Requests made before the next TakeRumble merge by taking the larger of each part: {0.2, 0.8,
// 100} and {0.5, 0.1, 300} give {0.5, 0.8, 300}. The counter still counts both.
void InputState::RequestRumble(Rumble rumble) {
  ++rumblesRequested_;
  const auto clamp = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
  rumble = {clamp(rumble.low), clamp(rumble.high), std::max(rumble.milliseconds, 0)};
  if (!rumble_) {
    rumble_ = rumble;
    return;
  }
  rumble_ = Rumble{std::max(rumble_->low, rumble.low), std::max(rumble_->high, rumble.high),
                   std::max(rumble_->milliseconds, rumble.milliseconds)};
}

std::optional<InputState::Rumble> InputState::TakeRumble() {
  return std::exchange(rumble_, std::nullopt);
}

void InputState::BeginFrame() {
  pressedByEvent_ = {};
  // A touch that ended stays readable for the rest of its frame and is dropped here, at the start
  // of the next.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {0.0f, 0.0f};
  }
}

void InputState::SetKey(KeyCode key, bool down) {
  keyboard_[Index(key)] = down;
  if (down) lastUsedDevice_ = InputDevice::KeyboardMouse;
  // A tap that goes down and up within one frame still counts as pressed in that frame.
  if (down) pressedByEvent_[Index(key)] = true;
}

// Small jitter does not change the last used device, but the position is stored either way, so
// each event is measured against the one before it.
void InputState::SetMousePosition(glm::vec2 position) {
  const glm::vec2 moved = position - mousePosition_;
  if (std::abs(moved.x) + std::abs(moved.y) >= kMouseMoveThreshold)
    lastUsedDevice_ = InputDevice::KeyboardMouse;
  mousePosition_ = position;
}

void InputState::SetTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
  auto found =
      std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  if (found == touches_.end()) {
    if (phase != TouchPhase::Began) return;  // a finger we never saw go down
    lastUsedDevice_ = InputDevice::Touch;
    touches_.push_back({fingerId, position, {0.0f, 0.0f}, TouchPhase::Began});
    return;
  }
  // Several moves in one frame add up: 10 to 14 to 19 gives a delta of 9. The delta must be taken
  // before the position is overwritten.
  found->deltaPosition += position - found->position;
  found->position = position;
  // Began stays Began for its first frame even if the finger already moved.
  if (found->phase != TouchPhase::Began || phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
    found->phase = phase;
}

// Removing first means an id is never listed twice, and a pad that returns starts with fresh
// buttons and sticks.
void InputState::AddController(int id, std::string name) {
  RemoveController(id);
  controllers_.push_back({id, std::move(name)});
}

void InputState::RemoveController(int id) {
  std::erase_if(controllers_, [id](const Controller& c) { return c.id == id; });
}

void InputState::SetControllerButton(int id, KeyCode button, bool down) {
  for (Controller& controller : controllers_) {
    if (controller.id != id) continue;
    controller.buttons[Index(button)] = down;
    if (!down) continue;
    pressedByEvent_[Index(button)] = true;
    lastUsedDevice_ = InputDevice::Controller;
  }
}

void InputState::SetControllerAxis(int id, ControllerAxis axis, float value) {
  for (Controller& controller : controllers_) {
    if (controller.id != id) continue;
    controller.axes[static_cast<std::size_t>(axis)] = std::clamp(value, -1.0f, 1.0f);
    // Below the threshold a drifting stick still sets its value but does not make the controller
    // the last used device.
    if (std::abs(value) >= kStickUseThreshold) lastUsedDevice_ = InputDevice::Controller;
  }
}

// A scripted value stays in force over later frames until it is replaced or cleared with nullopt.
void InputState::SetScriptedAxis(std::string_view name, std::optional<float> value) {
  const AxisId id = FindAxis(name);
  if (!id.valid()) return;
  named_[static_cast<std::size_t>(id.index)].scripted =
      value ? std::optional<float>(std::clamp(*value, -1.0f, 1.0f)) : std::nullopt;
}

// Opposite keys held together cancel to 0. It reads held_, so UpdateAxes must refresh the keys
// first.
float InputState::KeyTarget(const InputAxis& axis) const {
  const bool positive = held_[Index(axis.positive)] || held_[Index(axis.altPositive)];
  const bool negative = held_[Index(axis.negative)] || held_[Index(axis.altNegative)];
  return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

float InputState::StickValue(const InputAxis& axis) const {
  float value = 0.0f;
  for (const Controller& controller : controllers_)
    value = Larger(value, controller.axes[static_cast<std::size_t>(axis.controllerAxis)]);
  // The rest of the range is not rescaled: with a dead zone of 0.2, 0.15 gives 0 and 0.25 stays
  // 0.25.
  return std::abs(value) < axis.deadZone ? 0.0f : value;
}

void InputState::UpdateAxes(float deltaTime) {
  for (std::size_t k = 1; k < kKeys; ++k) {
    bool now = keyboard_[k];
    for (const Controller& controller : controllers_) now = now || controller.buttons[k];
    // Both edges need last frame's held_, so it is overwritten last. A tap within one frame has
    // now and held_ false but pressedByEvent_ true, and so counts as pressed and released together
    // without ever being held.
    pressed_[k] = pressedByEvent_[k] || (now && !held_[k]);
    released_[k] = !now && (held_[k] || pressedByEvent_[k]);
    held_[k] = now;
  }
  for (std::size_t i = 0; i < axes_.size(); ++i) {
    const InputAxis& axis = axes_[i];
    if (axis.controllerAxis != ControllerAxis::None) {
      smoothed_[i] = StickValue(axis);
      continue;
    }
    const float target = KeyTarget(axis);
    float& value = smoothed_[i];
    if (target == 0.0f) {
      value = MoveTowards(value, 0.0f, axis.gravity * deltaTime);
      continue;
    }
    // With snap, going from -0.6 towards 1 restarts at 0 and reaches 0.05 in this frame at
    // sensitivity 3 and 1/60 s; without it the value would climb from -0.6.
    if (axis.snap && value * target < 0.0f) value = 0.0f;
    value = MoveTowards(value, target, axis.sensitivity * deltaTime);
  }
  for (NamedAxis& named : named_) {
    // Saved before raw is rebuilt, so callers can compare the two frames.
    named.previousRaw = named.raw;
    named.value = 0.0f;
    named.raw = 0.0f;
    for (std::size_t source : named.sources) {
      const InputAxis& axis = axes_[source];
      const float sign = axis.invert ? -1.0f : 1.0f;
      // For keys, raw skips the smoothing and is -1, 0 or 1 at once; for sticks it equals the
      // smoothed value.
      const float raw = axis.controllerAxis != ControllerAxis::None ? smoothed_[source] : KeyTarget(axis);
      named.value = Larger(named.value, sign * smoothed_[source]);
      named.raw = Larger(named.raw, sign * raw);
    }
    // The script competes by size like another source, so a scripted 0 does not silence a held
    // key. `invert` is not applied to it.
    if (named.scripted) {
      named.value = Larger(named.value, *named.scripted);
      named.raw = Larger(named.raw, *named.scripted);
    }
  }
}

float InputState::axis(AxisId id) const {
  return id.valid() && static_cast<std::size_t>(id.index) < named_.size()
             ? named_[static_cast<std::size_t>(id.index)].value
             : 0.0f;
}

float InputState::axisRaw(AxisId id) const {
  return id.valid() && static_cast<std::size_t>(id.index) < named_.size()
             ? named_[static_cast<std::size_t>(id.index)].raw
             : 0.0f;
}

float InputState::previousAxisRaw(AxisId id) const {
  return id.valid() && static_cast<std::size_t>(id.index) < named_.size()
             ? named_[static_cast<std::size_t>(id.index)].previousRaw
             : 0.0f;
}

// Starts after slot 0, which UpdateAxes does not fill either.
bool InputState::anyPressed() const {
  return std::any_of(pressed_.begin() + 1, pressed_.end(), [](bool b) { return b; });
}

std::vector<std::string> InputState::controllerNames() const {
  std::vector<std::string> names;
  for (const Controller& controller : controllers_) names.push_back(controller.name);
  return names;
}

}  // namespace Engine
