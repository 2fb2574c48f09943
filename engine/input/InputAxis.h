#pragma once
// Engine::InputAxis: one source of a named axis, as authored in assets/input/axes.json.
//
// Several entries may share a name ("Horizontal" from keys and from a stick); the axis answers the
// source with the largest magnitude. Key sources move the smoothed value towards the pressed direction
// at `sensitivity` units per second and back to zero at `gravity` (with `snap`, reversing starts from
// zero); controller sources answer the stick itself, zero inside `deadZone`.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace Engine {

enum class ControllerAxis : std::uint8_t {
  None = 0,
  LeftX,
  LeftY,
  RightX,
  RightY,
  TriggerLeft,
  TriggerRight
};

// The names files use for a controller's sticks and triggers ("LeftX", ..., "TriggerRight").
[[nodiscard]] ControllerAxis ControllerAxisFromName(std::string_view name);  // None when unknown
[[nodiscard]] const char* ControllerAxisName(ControllerAxis axis);           // nullptr for None

struct InputAxis {
  std::string name;
  KeyCode negative = KeyCode::None;
  KeyCode positive = KeyCode::None;
  KeyCode altNegative = KeyCode::None;
  KeyCode altPositive = KeyCode::None;
  ControllerAxis controllerAxis = ControllerAxis::None;
  float gravity = 3.0f;
  float sensitivity = 3.0f;
  float deadZone = 0.001f;
  bool snap = true;
  bool invert = false;

  // Reads the list in axes.json; throws LoadError naming the file and the entry on bad data.
  static std::vector<InputAxis> ParseList(const nlohmann::json& document, const std::string& file);
  // The form ParseList reads back ({"axes": [...]}), each entry with the fields that differ from the
  // defaults.
  [[nodiscard]] static nlohmann::json ToDocument(const std::vector<InputAxis>& axes);
};

}  // namespace Engine
