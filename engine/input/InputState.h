#pragma once
// Engine::InputState: the part of the engine context behind Input, fed by InputModule (devices),
// ScriptedInput and tests. Per frame: BeginFrame() (presses of the last frame become held, ended touches go),
// then any number of Set… calls for the frame's events, then UpdateAxes(dt). Readers see the result until the
// next BeginFrame. A removed controller takes only its own buttons and sticks with it.
// lastUsedDevice follows the events: a key or mouse button going down or the mouse moving a few pixels
// (keyboard and mouse), a finger going down (touch), a pad button going down or a pad stick pushed past
// half way (controller). Releases and a stick coming back to rest change nothing.
#include <array>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputDevice.h"

namespace Engine {

class InputState {
 public:
  static InputState& Get();

  void SetAxes(std::vector<InputAxis> axes);
  [[nodiscard]] AxisId FindAxis(std::string_view name);
  void Reset();

  void BeginFrame();
  void SetKey(KeyCode key, bool down);
  void SetMousePosition(glm::vec2 position);
  void SetTouch(int fingerId, TouchPhase phase, glm::vec2 position);
  void AddController(int id, std::string name);
  void RemoveController(int id);
  void SetControllerButton(int id, KeyCode button, bool down);
  void SetControllerAxis(int id, ControllerAxis axis, float value);
  // A script's value for an axis, standing in for a stick; nullopt gives the axis back to the devices.
  void SetScriptedAxis(std::string_view name, std::optional<float> value);
  void SetScreenSize(glm::vec2 size) { screenSize_ = size; }
  void UpdateAxes(float deltaTime);

  [[nodiscard]] float axis(AxisId id) const;
  [[nodiscard]] float axisRaw(AxisId id) const;
  [[nodiscard]] float previousAxisRaw(AxisId id) const;
  [[nodiscard]] bool held(KeyCode key) const { return held_[Index(key)]; }
  [[nodiscard]] bool pressed(KeyCode key) const { return pressed_[Index(key)]; }
  [[nodiscard]] bool released(KeyCode key) const { return released_[Index(key)]; }
  [[nodiscard]] bool anyPressed() const;
  [[nodiscard]] glm::vec2 mousePosition() const { return mousePosition_; }
  [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
  [[nodiscard]] std::vector<std::string> controllerNames() const;
  [[nodiscard]] glm::vec2 screenSize() const { return screenSize_; }
  [[nodiscard]] InputDevice lastUsedDevice() const { return lastUsedDevice_; }
  [[nodiscard]] KeyCode ButtonKey(AxisId id, InputDevice device, bool positive) const;

  // A rumble asked for in this frame (the strongest one wins), sent to the controllers at the frame's end.
  struct Rumble {
    float low = 0.0f;   // 0 .. 1, the heavy motor
    float high = 0.0f;  // 0 .. 1, the light motor
    int milliseconds = 0;
  };
  void RequestRumble(Rumble rumble);
  // The frame's rumble, once; cleared by the call.
  [[nodiscard]] std::optional<Rumble> TakeRumble();
  [[nodiscard]] int rumblesRequested() const { return rumblesRequested_; }
  // Pixels the mouse must move to count as used: a resting mouse's jitter must not take over from a pad.
  static constexpr float kMouseMoveThreshold = 3.0f;
  // How far a pad stick must be pushed to count as used.
  static constexpr float kStickUseThreshold = 0.5f;

 private:
  friend class EngineContext;
  InputState() = default;
  static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
  static std::size_t Index(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < kKeys ? i : 0;
  }
  struct Controller {
    int id;
    std::string name;
    std::array<bool, kKeys> buttons{};
    std::array<float, 7> axes{};
  };
  struct NamedAxis {
    std::string name;
    std::vector<std::size_t> sources;  // indexes into axes_
    std::optional<float> scripted;
    float value = 0.0f;
    float raw = 0.0f;
    float previousRaw = 0.0f;
  };
  [[nodiscard]] float KeyTarget(const InputAxis& axis) const;
  [[nodiscard]] float StickValue(const InputAxis& axis) const;

  std::vector<InputAxis> axes_;
  std::vector<float> smoothed_;  // per source
  std::vector<NamedAxis> named_;
  std::unordered_set<std::string> reportedUnknown_;
  std::array<bool, kKeys> keyboard_{};
  std::array<bool, kKeys> held_{};
  std::array<bool, kKeys> pressed_{};
  std::array<bool, kKeys> released_{};
  std::array<bool, kKeys> pressedByEvent_{};
  std::vector<Controller> controllers_;
  std::vector<Touch> touches_;
  glm::vec2 mousePosition_{0.0f, 0.0f};
  glm::vec2 screenSize_{1280.0f, 720.0f};
  InputDevice lastUsedDevice_ = InputDevice::None;
  std::optional<Rumble> rumble_;
  int rumblesRequested_ = 0;
};

}  // namespace Engine
