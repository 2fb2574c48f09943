/*
 * Scales and lays out a canvas tree, then turns it into quads. UpdateLayout sets the scale factor,
 * lays out the boxes and has Collect flatten the tree into graphics_; BuildMesh later walks that
 * list, so it shows the tree as of the last layout. While enabled, the canvas is registered with
 * UiSystem.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ScratchVector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(Canvas, Behaviour);

bool Canvas::isRootCanvas() const {
  const Transform* parent = transform().parent();
  return !parent || !parent->gameObject().GetComponentInParent<Canvas>(true);
}

float Canvas::ComputeScaleFactor(glm::vec2 screenSize, float requestedUserScale) const {
  // The inner max keeps the bounds in order, which std::clamp requires; a maximum below the
  // minimum gives the minimum.
  const float userScale =
      std::clamp(requestedUserScale, m_minUserScale, std::max(m_minUserScale, m_maxUserScale));
  // Sizes of zero or less would break the division and the logarithm below, so only the user scale
  // applies.
  if (m_scaleMode == CanvasScaleMode::ConstantPixelSize || m_referenceResolution.x <= 0.0f ||
      m_referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
    return userScale;
  const float match = std::clamp(m_matchWidthOrHeight, 0.0f, 1.0f);
  const float byWidth = std::log2(screenSize.x / m_referenceResolution.x);
  const float byHeight = std::log2(screenSize.y / m_referenceResolution.y);
  // A 2560x720 screen against 1280x720 gives logs 1 and 0; match 0.5 blends them to 0.5, a factor
  // of about 1.41 before the user scale.
  return std::exp2(byWidth + (byHeight - byWidth) * match) * userScale;
}

void Canvas::UpdateLayout(const ScreenMetrics& screen) {
  scaleFactor_ = ComputeScaleFactor(screen.size, screen.userScale);
  const UiRect pixels = m_ignoreSafeArea ? UiRect{{0.0f, 0.0f}, screen.size} : screen.safeArea;
  RectTransform* root = GetComponent<RectTransform>();
  if (!root) root = gameObject().AddComponent<RectTransform>();
  root->LayoutAsRoot({pixels.min / scaleFactor_, pixels.max / scaleFactor_}, *this);
  graphics_.clear();
  Collect(gameObject(), 1.0f, false, nullptr);
  for (const auto& graphic : graphics_) graphic->OnLayout();
}

void Canvas::Collect(GameObject& object, float alpha, bool blocked, const UiRect* clip) {
  if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
    alpha *= group->alpha();
    blocked = blocked || !group->blocksRaycasts();
  }
  UiRect masked;
  if (const auto* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) {
    masked = mask->CanvasBox();
    if (clip) {
      masked.min = glm::max(masked.min, clip->min);
      // The outer max stops boxes that do not overlap from turning inside out: a mask of 0..10
      // inside a clip of 20..30 becomes 20..20, which is empty.
      masked.max = glm::max(glm::min(masked.max, clip->max), masked.min);
    }
    // Points at this call's local, which lives through the recursion below but not beyond this
    // call.
    clip = &masked;
  }
  ScratchVector<Graphic*> own;
  object.GetComponents<Graphic>(*own);
  for (Graphic* graphic : *own) {
    if (!graphic->isActiveAndEnabled()) continue;
    graphic->SetInherited(alpha, blocked, clip);
    graphics_.emplace_back(graphic);
  }
  // Children come after their parent's own graphics and so draw over them; an inactive child drops
  // its whole subtree.
  for (Transform* child : object.transform().children())
    if (child->gameObject().activeSelf()) Collect(child->gameObject(), alpha, blocked, clip);
}

const UiMesh& Canvas::BuildMesh() {
  mesh_.Clear();
  for (const auto& ref : graphics_) {
    const Graphic* graphic = ref.get();
    if (!graphic) continue;
    // Remembers where this graphic's quads begin, so its material and clip leave earlier quads
    // alone.
    const std::size_t first = mesh_.size();
    graphic->BuildMesh(mesh_);
    mesh_.SetMaterialFrom(first, graphic->material());
    if (const UiRect* clip = graphic->clip()) mesh_.ClipFrom(first, *clip);
  }
  return mesh_;
}

void Canvas::OnEnable() {
  UiSystem::Get().Register(*this);
}
void Canvas::OnDisable() {
  UiSystem::Get().Unregister(*this);
}

}  // namespace Engine::UI
