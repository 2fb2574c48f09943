#pragma once
// Engine::KeyCode: the keys, mouse buttons and controller buttons game code and axis data name.
// Values are ours (stable for data and scripts), not SDL's; KeyCodeFromName reads the names below.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

enum class KeyCode : std::int32_t {
  None = 0,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  AppBack,
  Mouse0,
  Mouse1,
  Mouse2,
  JoystickA,
  JoystickB,
  JoystickX,
  JoystickY,
  JoystickBack,
  JoystickStart,
  JoystickLeftShoulder,
  JoystickRightShoulder,
  JoystickLeftStick,
  JoystickRightStick,
  JoystickDpadUp,
  JoystickDpadDown,
  JoystickDpadLeft,
  JoystickDpadRight,
  Count
};

// "A", "Space", "UpArrow", "Mouse0", "JoystickA", ... (the enumerator names); nullopt when unknown.
[[nodiscard]] std::optional<KeyCode> KeyCodeFromName(std::string_view name);
[[nodiscard]] std::string_view KeyCodeName(KeyCode key);
[[nodiscard]] constexpr bool IsControllerButton(KeyCode key) {
  return key >= KeyCode::JoystickA && key <= KeyCode::JoystickDpadRight;
}
[[nodiscard]] constexpr bool IsMouseButton(KeyCode key) {
  return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2;
}

}  // namespace Engine
