/*
 * Grows a box over the four canvas corners of the object, so a 100 by 100 square turned by 45
 * degrees gives a box about 141 wide.
 */
#include "engine/ui/RectMask2D.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(RectMask2D, Behaviour);

UiRect RectMask2D::CanvasBox() const {
  const auto* rect = GetComponent<RectTransform>();
  if (!rect) return {};
  glm::vec2 corners[4];
  rect->GetCanvasCorners(corners);
  // Starting from a real corner keeps the canvas origin from being counted in.
  UiRect box{corners[0], corners[0]};
  for (const glm::vec2 corner : corners) {
    box.min = glm::min(box.min, corner);
    box.max = glm::max(box.max, corner);
  }
  return box;
}

}  // namespace Engine::UI
