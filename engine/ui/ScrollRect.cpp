/*
 * Moves a content box under a viewport in response to drags, leftover speed, focus changes and
 * direct calls. Each of these works out a delta in viewport units and hands it to Move, which
 * shifts the content, lays it out again and raises onValueChanged. Boxes measures both rectangles
 * in viewport space, and Overshoot turns them into the distance still to be corrected. The drag
 * handlers and LateUpdate share velocity_ and dragging_: a drag feeds the speed, and LateUpdate
 * spends it once the drag has ended.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(ScrollRect, Behaviour);

namespace {
constexpr float kStopSpeed = 1.0f;  // canvas units per second below which inertia ends

// Overshoot of one axis: positive when the content must move down/left to get back in bounds.
float AxisOvershoot(float contentMin, float contentMax, float viewMin, float viewMax, bool restAtMax) {
  // Content that fits has a single resting place, so any offset from it counts as overshoot. This
  // also means the two gap tests below can't both be true.
  if (contentMax - contentMin <= viewMax - viewMin)
    return restAtMax ? contentMax - viewMax : contentMin - viewMin;
  // With a view of 0..100 and content at 20..320 the gap at the low end is 20, and moving the
  // content by -20 closes it.
  if (contentMin > viewMin) return contentMin - viewMin;
  if (contentMax < viewMax) return contentMax - viewMax;
  return 0.0f;
}

// A drag past the bounds moves the content less the farther out it already is.
float Resist(float delta, float overshoot, float viewSize) {
  // Only a move farther out is damped; one heading back to the bounds passes whole. With a view of
  // 200 and an overshoot of 50, a delta of 10 becomes 7.5, and from an overshoot of 200 on it
  // becomes 0.
  if (overshoot == 0.0f || (delta > 0.0f) != (overshoot > 0.0f) || viewSize <= 0.0f) return delta;
  return delta * std::max(0.0f, 1.0f - std::abs(overshoot) / viewSize);
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* view = m_viewport.get()) return view;
  return GetComponent<RectTransform>();
}

// The content may be rotated or scaled relative to the viewport, so its box here is the
// axis-aligned one around its four converted corners.
bool ScrollRect::Boxes(UiRect& content, UiRect& view) const {
  const RectTransform* box = m_content.get();
  const RectTransform* port = viewport();
  if (!box || !port || !box->canvas()) return false;
  glm::vec2 corners[4];
  box->GetCanvasCorners(corners);
  // Starts from a real corner, since starting from zero would wrongly stretch the box to the
  // viewport's origin.
  content = {port->CanvasToLocalPoint(corners[0]), port->CanvasToLocalPoint(corners[0])};
  for (const glm::vec2 corner : corners) {
    const glm::vec2 local = port->CanvasToLocalPoint(corner);
    content.min = glm::min(content.min, local);
    content.max = glm::max(content.max, local);
  }
  view = port->rect();
  return true;
}

glm::vec2 ScrollRect::Overshoot() const {
  UiRect content;
  UiRect view;
  if (!Boxes(content, view)) return {0.0f, 0.0f};
  const glm::vec2 out{AxisOvershoot(content.min.x, content.max.x, view.min.x, view.max.x, false),
                      AxisOvershoot(content.min.y, content.max.y, view.min.y, view.max.y, true)};
  // An axis that doesn't scroll reports no overshoot, so neither the spring nor the clamp acts on
  // it.
  return out * AxisMask();
}

glm::vec2 ScrollRect::normalizedPosition() const {
  UiRect content;
  UiRect view;
  if (!Boxes(content, view)) return {0.0f, 0.0f};
  // Room is how far the content can travel. Content at -150..250 in a view of 0..200 has 200 of
  // room and gives (0 + 150) / 200 = 0.75.
  const glm::vec2 room = content.size() - view.size();
  glm::vec2 result{0.5f, 0.5f};
  for (int axis = 0; axis < 2; ++axis)
    if (room[axis] > 0.0f)
      result[axis] = std::clamp((view.min[axis] - content.min[axis]) / room[axis], 0.0f, 1.0f);
  return result;
}

void ScrollRect::setNormalizedPosition(glm::vec2 position) {
  UiRect content;
  UiRect view;
  if (!Boxes(content, view)) return;
  const glm::vec2 room = glm::max(content.size() - view.size(), glm::vec2(0.0f));
  // The inverse of normalizedPosition: position 0.75 with 200 of room puts the content's low edge
  // 150 below the view's.
  const glm::vec2 wanted = view.min - glm::clamp(position, glm::vec2(0.0f), glm::vec2(1.0f)) * room;
  glm::vec2 delta = (wanted - content.min) * AxisMask();
  for (int axis = 0; axis < 2; ++axis)
    if (room[axis] <= 0.0f) delta[axis] = 0.0f;
  // Stopped first, or LateUpdate would carry an old fling on from the new position.
  velocity_ = {0.0f, 0.0f};
  Move(delta);
}

// A zero delta returns early, so onValueChanged stays quiet when nothing moves. Past the bounds
// the event still comes, with the position clamped to 0 or 1.
void ScrollRect::Move(glm::vec2 delta) {
  RectTransform* box = m_content.get();
  RectTransform* port = viewport();
  if (!box || !port || !port->canvas() || delta == glm::vec2(0.0f)) return;
  box->setAnchoredPosition(box->anchoredPosition() + delta);
  // Without this layout the Overshoot calls that follow a Move would measure the old position and
  // correct by the wrong amount.
  box->Layout(port->rect(), port->localToCanvas(), *port->canvas());
  onValueChanged.Raise(normalizedPosition());
}

bool ScrollRect::Handles(UiEventKind kind) const {
  return kind == UiEventKind::PointerDown || kind == UiEventKind::BeginDrag || kind == UiEventKind::Drag ||
         kind == UiEventKind::EndDrag;
}

void ScrollRect::OnPointerDown(PointerEventData& /*pointer*/) {
  velocity_ = {0.0f, 0.0f};
}

void ScrollRect::OnBeginDrag(PointerEventData& /*pointer*/) {
  dragging_ = true;
  velocity_ = {0.0f, 0.0f};
}

void ScrollRect::OnDrag(PointerEventData& pointer) {
  const RectTransform* port = viewport();
  if (!port || !port->canvas()) return;
  // The finger's move in viewport units (the view may sit under scaled or rotated parents).
  const float scale = port->canvas()->scaleFactor();
  // Converting both end points and subtracting cancels the viewport's own offset and leaves only
  // the movement.
  glm::vec2 delta = (port->CanvasToLocalPoint(pointer.position / scale) -
                     port->CanvasToLocalPoint((pointer.position - pointer.delta) / scale)) *
                    AxisMask();
  if (m_movementType == MovementType::Elastic) {
    // Measured before the move, so the resistance depends on how far out the content already is.
    const glm::vec2 out = Overshoot();
    const glm::vec2 size = port->rect().size();
    delta = {Resist(delta.x, out.x, size.x), Resist(delta.y, out.y, size.y)};
  }
  Move(delta);
  // Clamped moves freely first and then takes back whatever went too far.
  if (m_movementType == MovementType::Clamped) Move(-Overshoot());
  const float dt = Time::unscaledDeltaTime();
  // Blends the speed over several frames so that one jerky event doesn't decide the fling. At dt
  // 0.016 the new sample weighs 0.16; from 0.1 s on it replaces the old speed.
  if (dt > 0.0f) velocity_ = glm::mix(velocity_, delta / dt, std::min(1.0f, dt * 10.0f));
}

void ScrollRect::OnEndDrag(PointerEventData& /*pointer*/) {
  // velocity_ is kept, as it is what LateUpdate continues with.
  dragging_ = false;
}

void ScrollRect::ScrollIntoView(const RectTransform& target) {
  const RectTransform* port = viewport();
  if (!port || !target.canvas()) return;
  glm::vec2 corners[4];
  target.GetCanvasCorners(corners);
  UiRect box{port->CanvasToLocalPoint(corners[0]), port->CanvasToLocalPoint(corners[0])};
  for (const glm::vec2 corner : corners) {
    box.min = glm::min(box.min, port->CanvasToLocalPoint(corner));
    box.max = glm::max(box.max, port->CanvasToLocalPoint(corner));
  }
  const UiRect view = port->rect();
  glm::vec2 delta{0.0f, 0.0f};
  for (int axis = 0; axis < 2; ++axis) {
    // The low edge is tested first, so a target larger than the view and sticking out on both
    // sides is aligned by its low edge. A target at 180..230 in a view of 0..200 gives -30.
    if (box.min[axis] < view.min[axis])
      delta[axis] = view.min[axis] - box.min[axis];
    else if (box.max[axis] > view.max[axis])
      delta[axis] = view.max[axis] - box.max[axis];
  }
  velocity_ = {0.0f, 0.0f};
  Move(delta * AxisMask());
  if (m_movementType == MovementType::Clamped) Move(-Overshoot());
}

void ScrollRect::FollowFocus() {
  GameObject* selected = UiSystem::Get().eventSystem().selected();
  if (selected == focused_.get()) return;
  // Recorded before the checks below, so a focus outside the content is also handled just once.
  focused_ = selected;
  const RectTransform* content = m_content.get();
  if (!selected || !content) return;
  // The walk starts at the parent, so selecting the content object itself scrolls nothing.
  for (const Transform* at = selected->transform().parent(); at; at = at->parent()) {
    if (&at->gameObject() != &content->gameObject()) continue;
    if (const auto* box = selected->GetComponent<RectTransform>()) ScrollIntoView(*box);
    return;
  }
}

void ScrollRect::LateUpdate() {
  // A focus change during a drag isn't recorded, so it is picked up in the first LateUpdate after
  // release.
  if (!dragging_) FollowFocus();
  if (dragging_ || !m_content) return;
  const float dt = Time::unscaledDeltaTime();
  if (dt <= 0.0f) return;
  const glm::vec2 out = Overshoot();
  glm::vec2 delta{0.0f, 0.0f};
  for (int axis = 0; axis < 2; ++axis) {
    if (out[axis] != 0.0f && m_movementType != MovementType::Unrestricted) {
      // Out of bounds: spring back (Elastic) or snap (Clamped), and the fling ends there.
      const float back = m_movementType == MovementType::Clamped || m_elasticity <= 0.0f
                             ? 1.0f
                             : 1.0f - std::exp(-dt / m_elasticity);
      // The exponential share makes the spring independent of frame rate: with elasticity 0.1 and
      // dt 0.016 about 15% of the overshoot goes each frame. It would never quite reach zero, so
      // the last half unit is covered in one step.
      delta[axis] = -out[axis] * (std::abs(out[axis]) < 0.5f ? 1.0f : back);
      velocity_[axis] = 0.0f;
    } else if (m_inertia) {
      // The rate is the share of speed left after one second, so 0.135 turns 1000 units per second
      // into 135 whatever the frame length.
      velocity_[axis] *= std::pow(std::clamp(m_decelerationRate, 0.0f, 1.0f), dt);
      if (std::abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0.0f;
      delta[axis] = velocity_[axis] * dt;
    } else {
      velocity_[axis] = 0.0f;
    }
  }
  Move(delta * AxisMask());
  // A fling that crosses the edge in this frame is put back before the frame ends.
  if (m_movementType == MovementType::Clamped) Move(-Overshoot());
}

}  // namespace Engine::UI
