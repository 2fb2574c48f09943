#pragma once
// Engine::UI::RectMask2D: clips every graphic below its object to its box (scroll views, lists):
// quads are cut at the box's edges and points outside it hit nothing below. The box is the axis-aligned
// bounds of the object's RectTransform in canvas units, from the last layout; nested masks intersect.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

class RectMask2D : public Behaviour {
 public:
  // Empty when the object has no RectTransform.
  [[nodiscard]] UiRect CanvasBox() const;
};

}  // namespace Engine::UI
