#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(Canvas, Behaviour);

bool Canvas::isRootCanvas() const {
  const Transform* parent = transform().parent();
  return !parent || !parent->gameObject().GetComponentInParent<Canvas>(true);
}

float Canvas::ComputeScaleFactor(glm::vec2 screenSize, float userScale) const {
  if (m_scaleMode == CanvasScaleMode::ConstantPixelSize || m_referenceResolution.x <= 0.0f ||
      m_referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
    return userScale;
  const float match = std::clamp(m_matchWidthOrHeight, 0.0f, 1.0f);
  const float byWidth = std::log2(screenSize.x / m_referenceResolution.x);
  const float byHeight = std::log2(screenSize.y / m_referenceResolution.y);
  return std::exp2(byWidth + (byHeight - byWidth) * match) * userScale;
}

void Canvas::UpdateLayout(const ScreenMetrics& screen) {
  scaleFactor_ = ComputeScaleFactor(screen.size, screen.userScale);
  const UiRect pixels = m_ignoreSafeArea ? UiRect{{0.0f, 0.0f}, screen.size} : screen.safeArea;
  RectTransform* root = GetComponent<RectTransform>();
  if (!root) root = gameObject().AddComponent<RectTransform>();
  root->LayoutAsRoot({pixels.min / scaleFactor_, pixels.max / scaleFactor_}, *this);
  graphics_.clear();
  Collect(gameObject(), 1.0f, false);
  for (const auto& graphic : graphics_) graphic->OnLayout();
}

void Canvas::Collect(GameObject& object, float alpha, bool blocked) {
  if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
    alpha *= group->alpha();
    blocked = blocked || !group->blocksRaycasts();
  }
  std::vector<Graphic*> own;
  object.GetComponents<Graphic>(own);
  for (Graphic* graphic : own) {
    if (!graphic->isActiveAndEnabled()) continue;
    graphic->SetInherited(alpha, blocked);
    graphics_.emplace_back(graphic);
  }
  for (Transform* child : object.transform().children())
    if (child->gameObject().activeSelf()) Collect(child->gameObject(), alpha, blocked);
}

const UiMesh& Canvas::BuildMesh() {
  mesh_.Clear();
  for (const auto& ref : graphics_)
    if (const Graphic* graphic = ref.get()) graphic->BuildMesh(mesh_);
  return mesh_;
}

void Canvas::OnEnable() { UiSystem::Get().Register(*this); }
void Canvas::OnDisable() { UiSystem::Get().Unregister(*this); }

}  // namespace Engine::UI
