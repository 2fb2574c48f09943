#pragma once
// Engine::RectTransform: the box of a UI element, laid out inside its parent's box.
//
// Anchors (0..1 of the parent's box) give the reference corners; sizeDelta is what the box adds to the
// anchors' span and anchoredPosition moves the pivot from the anchors' reference point; offsetMin/Max
// are the same values seen as distances of the corners from the anchors. The object's Transform gives
// the local rotation (degrees, counter-clockwise) and scale about the pivot.
// Layout runs top-down from the canvas (Canvas::UpdateLayout): after it, rect() is the box around the
// pivot in local units, and localToCanvas() maps local points to canvas units. A box whose size would be
// negative is clamped to zero (logged once per element).
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

class Canvas;

class RectTransform : public Component {
 public:
  [[nodiscard]] glm::vec2 anchorMin() const { return m_anchorMin; }
  void setAnchorMin(glm::vec2 value) { m_anchorMin = value; }
  [[nodiscard]] glm::vec2 anchorMax() const { return m_anchorMax; }
  void setAnchorMax(glm::vec2 value) { m_anchorMax = value; }
  void setAnchors(glm::vec2 min, glm::vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
  }
  [[nodiscard]] glm::vec2 pivot() const { return m_pivot; }
  void setPivot(glm::vec2 value) { m_pivot = value; }
  [[nodiscard]] glm::vec2 anchoredPosition() const { return m_anchoredPosition; }
  void setAnchoredPosition(glm::vec2 value) { m_anchoredPosition = value; }
  [[nodiscard]] glm::vec2 sizeDelta() const { return m_sizeDelta; }
  void setSizeDelta(glm::vec2 value) { m_sizeDelta = value; }
  [[nodiscard]] glm::vec2 offsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
  [[nodiscard]] glm::vec2 offsetMax() const {
    return m_anchoredPosition + m_sizeDelta * (glm::vec2(1.0f) - m_pivot);
  }
  void setOffsetMin(glm::vec2 value);
  void setOffsetMax(glm::vec2 value);
  // Places the box at `offset` from the parent's bottom-left corner with a fixed size (layout groups).
  void PlaceInParent(glm::vec2 offset, glm::vec2 size);

  // Results of the last layout ---------------------------------------------------------------------
  [[nodiscard]] const UiRect& rect() const { return rect_; }
  [[nodiscard]] const glm::mat3& localToCanvas() const { return localToCanvas_; }
  [[nodiscard]] glm::vec2 LocalToCanvasPoint(glm::vec2 local) const;
  [[nodiscard]] glm::vec2 CanvasToLocalPoint(glm::vec2 canvasPoint) const;
  // The four corners in canvas units: bottom-left, bottom-right, top-right, top-left.
  void GetCanvasCorners(glm::vec2 (&corners)[4]) const;
  // The canvas laid out over this element last (null before its first layout).
  [[nodiscard]] Canvas* canvas() const;
  // The pivot in screen pixels (origin bottom-left), and moving the pivot there.
  [[nodiscard]] glm::vec2 screenPosition() const;
  void setScreenPosition(glm::vec2 pixels);
  [[nodiscard]] bool ContainsScreenPoint(glm::vec2 pixels) const;

  // Layout (Canvas and layout groups) ---------------------------------------------------------------
  // Lays this element out in a parent box (parent-local units) and recurses into its children.
  void Layout(const UiRect& parentRect, const glm::mat3& parentToCanvas, Canvas& canvas);
  // As the root of a canvas: the box is `box` (canvas units).
  void LayoutAsRoot(const UiRect& box, Canvas& canvas);

  static void Describe(TypeBuilder<RectTransform>& type) {
    type.field("m_anchorMin", &RectTransform::m_anchorMin)
        .field("m_anchorMax", &RectTransform::m_anchorMax)
        .field("m_pivot", &RectTransform::m_pivot)
        .field("m_anchoredPosition", &RectTransform::m_anchoredPosition)
        .field("m_sizeDelta", &RectTransform::m_sizeDelta);
  }

 private:
  void LayoutChildren(Canvas& canvas);
  glm::vec2 ClampSize(glm::vec2 size);

  glm::vec2 m_anchorMin{0.5f, 0.5f};
  glm::vec2 m_anchorMax{0.5f, 0.5f};
  glm::vec2 m_pivot{0.5f, 0.5f};
  glm::vec2 m_anchoredPosition{0.0f, 0.0f};
  glm::vec2 m_sizeDelta{100.0f, 100.0f};

  UiRect rect_;
  glm::mat3 localToCanvas_{1.0f};
  glm::mat3 parentToCanvas_{1.0f};
  Ref<Canvas> canvas_;
  bool reportedNegativeSize_ = false;
};

}  // namespace Engine::UI
