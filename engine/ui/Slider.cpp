/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. Every
 * later change goes through Set, which cleans the value, updates the visuals and then notifies;
 * Awake cleans the starting value without notifying. Player input comes in as a position or a
 * step, becomes a value, and passes through SetByUser, which adds the second event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(Slider, Selectable);

namespace {
bool Vertical(SliderDirection d) {
  return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool Reversed(SliderDirection d) {
  return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
}  // namespace

float Slider::Clean(float value) const {
  // The limits may be given in reverse, and std::clamp requires the lower one first.
  const float low = std::min(m_minValue, m_maxValue);
  const float high = std::max(m_minValue, m_maxValue);
  // std::clamp would let NaN through, so NaN and both infinities become the low limit.
  if (!std::isfinite(value)) value = low;
  value = std::clamp(value, low, high);
  return m_wholeNumbers ? std::round(value) : value;
}

float Slider::normalizedValue() const {
  // The span keeps its sign, so a reversed range works too: from 10 to 0, the value 7.5 gives -2.5
  // / -10 = 0.25.
  const float span = m_maxValue - m_minValue;
  return span == 0.0f ? 0.0f : std::clamp((m_value - m_minValue) / span, 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float fraction) {
  setValue(m_minValue + (m_maxValue - m_minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetRange(float minValue, float maxValue) {
  m_minValue = minValue;
  m_maxValue = maxValue;
  // Fits the current value to the new limits: 8 in a new range of 0..5 becomes 5 and raises
  // onValueChanged.
  setValue(m_value);
}

void Slider::setWholeNumbers(bool value) {
  m_wholeNumbers = value;
  setValue(m_value);
}

void Slider::Set(float value, bool notify) {
  const float cleaned = Clean(value);
  if (cleaned == m_value) {
    // Needed even for an equal value, since a new range changes the fraction it stands for.
    UpdateVisuals();
    return;
  }
  m_value = cleaned;
  UpdateVisuals();
  if (notify) onValueChanged.Raise(m_value);
}

void Slider::UpdateVisuals() {
  const int axis = Vertical(m_direction) ? 1 : 0;
  // Right to left at 0.25 gives 0.75: the fill spans 0.75..1 and the handle sits at 0.75. Anchors
  // on the other axis are left alone.
  const float at = Reversed(m_direction) ? 1.0f - normalizedValue() : normalizedValue();
  if (RectTransform* fill = m_fillRect.get()) {
    glm::vec2 low = fill->anchorMin();
    glm::vec2 high = fill->anchorMax();
    low[axis] = Reversed(m_direction) ? at : 0.0f;
    high[axis] = Reversed(m_direction) ? 1.0f : at;
    fill->setAnchors(low, high);
  }
  if (RectTransform* handle = m_handleRect.get()) {
    glm::vec2 low = handle->anchorMin();
    glm::vec2 high = handle->anchorMax();
    low[axis] = high[axis] = at;
    handle->setAnchors(low, high);
  }
}

float Slider::FractionAt(glm::vec2 pixels) const {
  const auto* rt = GetComponent<RectTransform>();
  // Without a box, or with one of no length, the current fraction is returned, so a press there
  // doesn't make the value jump.
  if (!rt) return normalizedValue();
  const Canvas* canvas = rt->canvas();
  const glm::vec2 local = rt->CanvasToLocalPoint(pixels / (canvas ? canvas->scaleFactor() : 1.0f));
  const int axis = Vertical(m_direction) ? 1 : 0;
  const float span = rt->rect().size()[axis];
  if (span <= 0.0f) return normalizedValue();
  // With the box starting at -100 and 200 long, a point at 50 gives 150 / 200 = 0.75, or 0.25 when
  // reversed.
  const float along = std::clamp((local[axis] - rt->rect().min[axis]) / span, 0.0f, 1.0f);
  return Reversed(m_direction) ? 1.0f - along : along;
}

bool Slider::Handles(UiEventKind kind) const {
  return kind == UiEventKind::Drag || Selectable::Handles(kind);
}

void Slider::OnPointerDown(PointerEventData& pointer) {
  // The base counts the press even when the slider isn't interactable, keeping it paired with the
  // release.
  Selectable::OnPointerDown(pointer);
  if (IsInteractable()) SetByUser(m_minValue + (m_maxValue - m_minValue) * FractionAt(pointer.position));
}

void Slider::OnDrag(PointerEventData& pointer) {
  if (IsInteractable()) SetByUser(m_minValue + (m_maxValue - m_minValue) * FractionAt(pointer.position));
}

bool Slider::OnMove(MoveDirection direction) {
  const bool vertical = Vertical(m_direction);
  const bool alongAxis = vertical ? (direction == MoveDirection::Up || direction == MoveDirection::Down)
                                  : (direction == MoveDirection::Left || direction == MoveDirection::Right);
  if (!alongAxis || !IsInteractable()) return false;
  bool increase = direction == MoveDirection::Right || direction == MoveDirection::Up;
  // On a right-to-left slider, Left therefore raises the value.
  if (Reversed(m_direction)) increase = !increase;
  // A tenth of the range, so 0.5 for 0..5.
  const float step = m_wholeNumbers ? 1.0f : (m_maxValue - m_minValue) * 0.1f;
  SetByUser(m_value + (increase ? step : -step));
  // Also true at the end of the range, where clamping leaves the value as it was.
  return true;
}

void Slider::SetByUser(float value) {
  const float before = m_value;
  setValue(value);
  // Compares stored values, so a drag that rounds or clamps to the same number raises nothing.
  if (m_value != before) onChangedByUser.Raise();
}

void Slider::Awake() {
  // The field may have been filled with a value outside the range, so it is cleaned directly,
  // without raising onValueChanged.
  m_value = Clean(m_value);
  UpdateVisuals();
}

}  // namespace Engine::UI
