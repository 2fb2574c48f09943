/*
 * Projects a world position through the main camera and places the element's pivot there, once per
 * call to Follow.
 */
#include "engine/ui/WorldLabel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(WorldLabel, Behaviour);

bool WorldLabel::Follow() {
  RectTransform* rect = GetComponent<RectTransform>();
  const Camera* camera = Camera::main();
  Canvas* canvas = rect ? rect->canvas() : nullptr;
  if (!camera || !canvas) return false;
  const GameObject* followed = m_target.get();
  if (!followed) {
    if (!(m_target == Ref<GameObject>{})) return false;  // set once, destroyed since
    followed = &canvas->gameObject();
  }
  const glm::vec2 screen = camera->WorldToScreenPoint(followed->transform().position() + m_worldOffset);
  // The projected point is in pixels, so the offset is scaled to match: 10 canvas units at a scale
  // factor of 2 move the label 20 pixels.
  rect->setScreenPosition(screen + m_screenOffset * canvas->scaleFactor());
  return true;
}

}  // namespace Engine::UI
