/*
 * Finds the graphic a pointer hits by walking the canvas's draw list backwards and stopping at the
 * first graphic that passes every filter and its own hit test.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(GraphicRaycaster, Behaviour);

Graphic* GraphicRaycaster::Raycast(glm::vec2 pixels) const {
  const Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !isActiveAndEnabled()) return nullptr;
  // Clips and graphics work in canvas units: at scale factor 2, pixel 300 becomes 150.
  const glm::vec2 point = pixels / canvas->scaleFactor();
  const auto& graphics = canvas->graphics();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    Graphic* graphic = it->get();
    if (!graphic || !graphic->raycastTarget() || graphic->raycastBlocked() || graphic->destroyRequested())
      continue;
    if (!graphic->isActiveAndEnabled()) continue;
    if (const UiRect* clip = graphic->clip(); clip && !clip->Contains(point)) continue;
    if (graphic->Raycast(point)) return graphic;
  }
  return nullptr;
}

}  // namespace Engine::UI
