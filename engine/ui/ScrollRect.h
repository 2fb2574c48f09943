#pragma once
// Engine::UI::ScrollRect: lets the player drag a content box (m_content, a child of the viewport)
// inside a viewport (m_viewport, else this object's box), horizontally and/or vertically.
// Bounds: along an axis where the content is larger than the viewport, the content may not uncover the
// viewport; where it is smaller, it rests against the viewport's top (vertical) or left (horizontal).
// Clamped holds it inside at every move; Elastic lets a drag pull past the bounds with growing
// resistance and springs back (m_elasticity seconds, about) once released; Unrestricted never holds it.
// With m_inertia a released drag keeps the content moving at the drag's speed, slowed by
// m_decelerationRate per second. A press stops the motion. Moves re-lay the content out at once, so
// reads in the same frame see where it is. onValueChanged gets normalizedPosition after every move.
// Keys and pads: when the focus moves to a control inside the content, the content moves just enough to
// show it (once per change of focus, so a drag away from the focused control is not undone).
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/UiEventHandler.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

class RectTransform;

enum class MovementType : std::uint8_t { Unrestricted, Elastic, Clamped };

class ScrollRect : public Behaviour, public UiEventHandler {
 public:
  void setContent(RectTransform* content) { m_content = content; }
  // Moves the content the least that shows `target` (a box inside it) whole, along the scrolled axes.
  void ScrollIntoView(const RectTransform& target);
  void setViewport(RectTransform* viewport) { m_viewport = viewport; }
  void setAxes(bool horizontal, bool vertical) {
    m_horizontal = horizontal;
    m_vertical = vertical;
  }
  void setMovementType(MovementType type) { m_movementType = type; }
  void setInertia(bool inertia) { m_inertia = inertia; }
  void setDecelerationRate(float rate) { m_decelerationRate = rate; }
  [[nodiscard]] glm::vec2 velocity() const { return velocity_; }

  // 0..1 per axis: 0 the left / bottom end of the content in view, 1 the right / top end (0.5 on an
  // axis where the content fits).
  [[nodiscard]] glm::vec2 normalizedPosition() const;
  void setNormalizedPosition(glm::vec2 position);
  // How far the content is out of its bounds, in viewport units (zero when inside).
  [[nodiscard]] glm::vec2 Overshoot() const;

  Event<glm::vec2> onValueChanged;

  [[nodiscard]] bool Handles(UiEventKind kind) const override;
  void OnPointerDown(PointerEventData& pointer) override;
  void OnBeginDrag(PointerEventData& pointer) override;
  void OnDrag(PointerEventData& pointer) override;
  void OnEndDrag(PointerEventData& pointer) override;
  void LateUpdate() override;

  static void Describe(TypeBuilder<ScrollRect>& type) {
    type.field("m_content", &ScrollRect::m_content)
        .field("m_viewport", &ScrollRect::m_viewport)
        .field("m_horizontal", &ScrollRect::m_horizontal)
        .field("m_vertical", &ScrollRect::m_vertical)
        .field("m_movementType", &ScrollRect::m_movementType)
        .field("m_elasticity", &ScrollRect::m_elasticity)
        .field("m_inertia", &ScrollRect::m_inertia)
        .field("m_decelerationRate", &ScrollRect::m_decelerationRate);
  }

 private:
  [[nodiscard]] RectTransform* viewport() const;
  // The content's box and the viewport's box, in viewport-local units; false without both.
  bool Boxes(UiRect& content, UiRect& view) const;
  void Move(glm::vec2 delta);
  [[nodiscard]] glm::vec2 AxisMask() const { return {m_horizontal ? 1.0f : 0.0f, m_vertical ? 1.0f : 0.0f}; }

  Ref<RectTransform> m_content;
  Ref<RectTransform> m_viewport;
  bool m_horizontal = false;
  bool m_vertical = true;
  MovementType m_movementType = MovementType::Elastic;
  float m_elasticity = 0.1f;
  bool m_inertia = true;
  float m_decelerationRate = 0.135f;

  void FollowFocus();

  glm::vec2 velocity_{0.0f, 0.0f};
  bool dragging_ = false;
  Ref<GameObject> focused_;
};

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::MovementType> {
  static constexpr EnumEntry<UI::MovementType> entries[] = {{UI::MovementType::Unrestricted, "Unrestricted"},
                                                            {UI::MovementType::Elastic, "Elastic"},
                                                            {UI::MovementType::Clamped, "Clamped"}};
};
