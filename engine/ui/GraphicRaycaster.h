#pragma once
// Engine::GraphicRaycaster: makes a canvas's graphics hittable by pointers. A canvas without an
// enabled raycaster ignores every pointer (menus switch theirs off during transitions). The hit is the
// last-drawn (topmost) raycast-target graphic under the point that no CanvasGroup lets pass through.
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {

class Graphic;

class GraphicRaycaster : public Behaviour {
 public:
  // The topmost graphic of this object's canvas under a point in screen pixels, or null.
  [[nodiscard]] Graphic* Raycast(glm::vec2 pixels) const;
};

}  // namespace Engine::UI
