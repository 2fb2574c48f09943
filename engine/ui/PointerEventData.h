#pragma once
// Engine::PointerEventData: what a UI handler learns about one pointer (a finger, or the mouse as
// pointer 0). Positions are screen pixels, origin bottom-left. `press` is the object that captured the
// pointer when it went down; it keeps receiving that pointer's drag and release wherever it moves.
#include <glm/vec2.hpp>

#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Engine::UI {

struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0.0f, 0.0f};
  glm::vec2 pressPosition{0.0f, 0.0f};
  glm::vec2 delta{0.0f, 0.0f};
  bool dragging = false;
  bool eligibleForClick = false;
  Ref<GameObject> hovered;
  Ref<GameObject> press;
  Ref<GameObject> drag;
};

}  // namespace Engine::UI
