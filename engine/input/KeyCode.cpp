/*
 * Maps key codes to their names and back through one table indexed by the enumerator's value.
 * Lookup by name scans the table, while lookup by code indexes it directly.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace Engine {

namespace {
// The order must follow the KeyCode enumerators exactly: entry 1 is "A" because KeyCode::A is 1. A
// key added to the enum needs its name at the same position, or later names shift.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "None",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Alpha0",
    "Alpha1",
    "Alpha2",
    "Alpha3",
    "Alpha4",
    "Alpha5",
    "Alpha6",
    "Alpha7",
    "Alpha8",
    "Alpha9",
    "UpArrow",
    "DownArrow",
    "LeftArrow",
    "RightArrow",
    "Space",
    "Return",
    "Escape",
    "Backspace",
    "Tab",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "AppBack",
    "Mouse0",
    "Mouse1",
    "Mouse2",
    "JoystickA",
    "JoystickB",
    "JoystickX",
    "JoystickY",
    "JoystickBack",
    "JoystickStart",
    "JoystickLeftShoulder",
    "JoystickRightShoulder",
    "JoystickLeftStick",
    "JoystickRightStick",
    "JoystickDpadUp",
    "JoystickDpadDown",
    "JoystickDpadLeft",
    "JoystickDpadRight"};
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  // Starting at 1 leaves out "None", so that name gives nullopt like an unknown one.
  for (std::size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<KeyCode>(i);
  return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
  const auto index = static_cast<std::size_t>(key);
  return index < kNames.size() ? kNames[index] : "None";
}

}  // namespace Engine
