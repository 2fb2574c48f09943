/*
 * Gives every drawn element its defaults: a flat untextured quad over its box, and a hit test
 * against that box.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(Graphic, Behaviour);

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

Color Graphic::drawColor() const {
  // Alpha alone takes the group factor: 0.8 colour, 0.5 tint and 0.5 group alpha draw at 0.2.
  return {m_color.r * tint_.r, m_color.g * tint_.g, m_color.b * tint_.b, m_color.a * tint_.a * groupAlpha_};
}

void Graphic::BuildMesh(UiMesh& mesh) const {
  const RectTransform* box = rectTransform();
  if (!box) return;
  glm::vec2 corners[4];
  box->GetCanvasCorners(corners);
  const Color c = drawColor();
  const UiVertex quad[4] = {
      {corners[0], {0, 0}, c}, {corners[1], {1, 0}, c}, {corners[2], {1, 1}, c}, {corners[3], {0, 1}, c}};
  mesh.AddQuad(nullptr, quad);
}

bool Graphic::Raycast(glm::vec2 canvasPoint) const {
  const RectTransform* box = rectTransform();
  // rect() is in local units, so the canvas point is converted before the test.
  return box && box->rect().Contains(box->CanvasToLocalPoint(canvasPoint));
}

}  // namespace Engine::UI
