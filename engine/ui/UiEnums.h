#pragma once
// Small stored enumerations shared by several UI components, with their scene-data names.
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Engine::UI {

// Where content sits inside a box: rows from the top, columns from the left.
enum class TextAnchor : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0, 0.5 or 1 along x (left to right) and y (bottom to top) for an anchor.
[[nodiscard]] inline float AnchorFractionX(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
[[nodiscard]] inline float AnchorFractionY(TextAnchor anchor) {
  return 1.0f - static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

// Focus movement between selectables (arrow keys, D-pad).
enum class MoveDirection : std::uint8_t { Left, Up, Right, Down };

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::TextAnchor> {
  static constexpr EnumEntry<UI::TextAnchor> entries[] = {
      {UI::TextAnchor::UpperLeft, "UpperLeft"},       {UI::TextAnchor::UpperCenter, "UpperCenter"},
      {UI::TextAnchor::UpperRight, "UpperRight"},     {UI::TextAnchor::MiddleLeft, "MiddleLeft"},
      {UI::TextAnchor::MiddleCenter, "MiddleCenter"}, {UI::TextAnchor::MiddleRight, "MiddleRight"},
      {UI::TextAnchor::LowerLeft, "LowerLeft"},       {UI::TextAnchor::LowerCenter, "LowerCenter"},
      {UI::TextAnchor::LowerRight, "LowerRight"},
  };
};
