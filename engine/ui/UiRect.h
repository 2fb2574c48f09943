#pragma once
// Engine::UiRect: an axis-aligned box of the UI (min corner bottom-left, y up). A box is never
// inverted once it comes out of layout: layout clamps negative sizes to zero.
#include <glm/vec2.hpp>

namespace Engine::UI {

struct UiRect {
  glm::vec2 min{0.0f, 0.0f};
  glm::vec2 max{0.0f, 0.0f};

  [[nodiscard]] glm::vec2 size() const { return max - min; }
  [[nodiscard]] glm::vec2 center() const { return (min + max) * 0.5f; }
  [[nodiscard]] bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool operator==(const UiRect&) const = default;
};

}  // namespace Engine::UI
