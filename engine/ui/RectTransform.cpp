/*
 * Computes each element's box and its matrix to canvas units, working from the canvas root down.
 * LayoutAsRoot starts the pass; LayoutChildren lets a layout group place the children and then
 * calls Layout on each, which recurses. The point conversions and screen positions read the stored
 * results, so they reflect the last layout, while the setters change the anchors, offsets and
 * sizes that the next one reads. setScreenPosition does both, so that its move can be read back at
 * once.
 */
#include "engine/ui/RectTransform.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ScratchVector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(RectTransform, Component);

namespace {
// The pivot is the origin of local space, so rotation and scale leave it in place and only the
// translation moves it.
glm::mat3 PivotMatrix(glm::vec2 position, float degrees, glm::vec2 scale) {
  const float radians = degrees * 3.14159265358979f / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // Column-major: translate * rotate * scale.
  return glm::mat3(c * scale.x, s * scale.x, 0.0f, -s * scale.y, c * scale.y, 0.0f, position.x, position.y,
                   1.0f);
}
}  // namespace

// Moves the lower-left corner and keeps offsetMax. With pivot 0.5, size 100 and position 0, going
// from -50 to -30 gives size 80 and position 10, so the upper corner stays at 50.
void RectTransform::setOffsetMin(glm::vec2 value) {
  const glm::vec2 change = value - offsetMin();
  m_sizeDelta -= change;
  m_anchoredPosition += change * (glm::vec2(1.0f) - m_pivot);
}

void RectTransform::setOffsetMax(glm::vec2 value) {
  const glm::vec2 change = value - offsetMax();
  m_sizeDelta += change;
  m_anchoredPosition += change * m_pivot;
}

// Equal anchors span nothing, so sizeDelta becomes the full size. The position refers to the
// pivot: offset 10, size 40 and pivot 0.5 give 30.
void RectTransform::PlaceInParent(glm::vec2 offset, glm::vec2 size) {
  m_anchorMin = m_anchorMax = {0.0f, 0.0f};
  m_sizeDelta = size;
  m_anchoredPosition = offset + size * m_pivot;
}

Canvas* RectTransform::canvas() const {
  return canvas_.get();
}

glm::vec2 RectTransform::LocalToCanvasPoint(glm::vec2 local) const {
  const glm::vec3 p = localToCanvas_ * glm::vec3(local, 1.0f);
  return {p.x, p.y};
}

// The matrix must be invertible, so no scale from the canvas down to this element may be zero.
glm::vec2 RectTransform::CanvasToLocalPoint(glm::vec2 canvasPoint) const {
  const glm::vec3 p = glm::inverse(localToCanvas_) * glm::vec3(canvasPoint, 1.0f);
  return {p.x, p.y};
}

void RectTransform::GetCanvasCorners(glm::vec2 (&corners)[4]) const {
  corners[0] = LocalToCanvasPoint(rect_.min);
  corners[1] = LocalToCanvasPoint({rect_.max.x, rect_.min.y});
  corners[2] = LocalToCanvasPoint(rect_.max);
  corners[3] = LocalToCanvasPoint({rect_.min.x, rect_.max.y});
}

glm::vec2 RectTransform::screenPosition() const {
  const Canvas* owner = canvas();
  return LocalToCanvasPoint({0.0f, 0.0f}) * (owner ? owner->scaleFactor() : 1.0f);
}

// Adds the difference between the target and the present pivot, both in the parent's units, so the
// anchors need not be known. Children keep their old matrices until the next layout.
void RectTransform::setScreenPosition(glm::vec2 pixels) {
  const Canvas* owner = canvas();
  const glm::vec2 canvasPoint = pixels / (owner ? owner->scaleFactor() : 1.0f);
  const glm::vec3 inParent = glm::inverse(parentToCanvas_) * glm::vec3(canvasPoint, 1.0f);
  const glm::vec3 now = glm::inverse(parentToCanvas_) * glm::vec3(LocalToCanvasPoint({0.0f, 0.0f}), 1.0f);
  m_anchoredPosition += glm::vec2(inParent.x - now.x, inParent.y - now.y);
  localToCanvas_[2][0] = canvasPoint.x;  // so reads in the same frame see the move before the next layout
  localToCanvas_[2][1] = canvasPoint.y;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 pixels) const {
  const Canvas* owner = canvas();
  return rect_.Contains(CanvasToLocalPoint(pixels / (owner ? owner->scaleFactor() : 1.0f)));
}

glm::vec2 RectTransform::ClampSize(glm::vec2 size) {
  if (size.x >= 0.0f && size.y >= 0.0f) return size;
  if (!reportedNegativeSize_) {
    spdlog::warn("UI element \"{}\" cannot fit its box ({} x {}); its size is clamped to zero",
                 gameObject().name(), size.x, size.y);
    reportedNegativeSize_ = true;
  }
  return glm::max(size, glm::vec2(0.0f));
}

void RectTransform::Layout(const UiRect& parentRect, const glm::mat3& parentToCanvas, Canvas& owner) {
  // The fitter runs before m_sizeDelta is read below, so a size it sets there counts in this pass.
  if (auto* fitter = GetComponent<ContentSizeFitter>(); fitter && fitter->isActiveAndEnabled())
    fitter->Fit(*this);
  const glm::vec2 parentSize = parentRect.size();
  const glm::vec2 anchorLow = parentRect.min + m_anchorMin * parentSize;
  const glm::vec2 anchorHigh = parentRect.min + m_anchorMax * parentSize;
  // Anchors 0 and 1 in a parent 300 wide with a sizeDelta of -40 give 260; equal anchors give
  // sizeDelta itself.
  const glm::vec2 size = ClampSize(anchorHigh - anchorLow + m_sizeDelta);
  const glm::vec2 pivotPosition = anchorLow + (anchorHigh - anchorLow) * m_pivot + m_anchoredPosition;
  // Local units start at the pivot: width 100 with pivot 0.25 runs from -25 to 75. This is why the
  // anchors above are measured from parentRect.min and not from zero.
  rect_ = {-m_pivot * size, (glm::vec2(1.0f) - m_pivot) * size};
  parentToCanvas_ = parentToCanvas;
  const Transform& t = transform();
  localToCanvas_ = parentToCanvas * PivotMatrix(pivotPosition, t.localRotation(), t.localScale());
  canvas_ = &owner;
  LayoutChildren(owner);
}

// The root takes the given box as it is: its own anchors, sizeDelta, rotation and scale are not
// applied, and its parent space is the canvas itself.
void RectTransform::LayoutAsRoot(const UiRect& box, Canvas& owner) {
  const glm::vec2 size = box.size();
  rect_ = {-m_pivot * size, (glm::vec2(1.0f) - m_pivot) * size};
  parentToCanvas_ = glm::mat3(1.0f);
  localToCanvas_ = PivotMatrix(box.min + m_pivot * size, 0.0f, {1.0f, 1.0f});
  canvas_ = &owner;
  LayoutChildren(owner);
}

void RectTransform::LayoutChildren(Canvas& owner) {
  ScratchVector<LayoutGroup*> groups;
  gameObject().GetComponents<LayoutGroup>(*groups);
  // Groups go first because they write the anchors, position and size that each child's Layout
  // reads below. The first active one wins.
  for (LayoutGroup* group : *groups)
    if (group->isActiveAndEnabled()) {
      group->Arrange(*this);
      break;  // one arrangement per box
    }
  for (Transform* child : transform().children()) {
    // activeSelf is enough, because the recursion never enters an inactive object. A child without
    // a RectTransform also ends it, so boxes further down that branch are not laid out from here.
    if (!child->gameObject().activeSelf()) continue;
    if (auto* childRect = child->gameObject().GetComponent<RectTransform>())
      childRect->Layout(rect_, localToCanvas_, owner);
  }
}

}  // namespace Engine::UI
