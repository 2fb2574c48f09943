#pragma once
// Engine::UI::Slider: a value between m_minValue and m_maxValue (whole numbers when asked), set by
// pressing or dragging along its box or by the arrow keys along its direction. The value is always
// clamped into range (and rounded for whole numbers); onValueChanged is raised after every real change.
// The fill's box spans the value's fraction of the slider; the handle sits at it.
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/ui/Selectable.h"

namespace Engine::UI {

class RectTransform;

enum class SliderDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  [[nodiscard]] float value() const { return m_value; }
  void setValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  [[nodiscard]] float normalizedValue() const;
  void setNormalizedValue(float fraction);
  [[nodiscard]] float minValue() const { return m_minValue; }
  [[nodiscard]] float maxValue() const { return m_maxValue; }
  void SetRange(float minValue, float maxValue);
  void setWholeNumbers(bool value);
  void setDirection(SliderDirection direction) { m_direction = direction; }
  void setFillRect(RectTransform* rect) { m_fillRect = rect; }
  void setHandleRect(RectTransform* rect) { m_handleRect = rect; }
  // The fraction a screen point falls at along the slider's box (0..1, clamped).
  [[nodiscard]] float FractionAt(glm::vec2 pixels) const;

  Event<float> onValueChanged;
  // After onValueChanged, when the player's press, drag or move made the change (never from code).
  Event<> onChangedByUser;

  [[nodiscard]] bool Handles(UiEventKind kind) const override;
  void OnPointerDown(PointerEventData& pointer) override;
  void OnDrag(PointerEventData& pointer) override;
  bool OnMove(MoveDirection direction) override;
  void Awake() override;

  static void Describe(TypeBuilder<Slider>& type) {
    type.field("m_minValue", &Slider::m_minValue)
        .field("m_maxValue", &Slider::m_maxValue)
        .field("m_wholeNumbers", &Slider::m_wholeNumbers)
        .field("m_value", &Slider::m_value)
        .field("m_direction", &Slider::m_direction)
        .field("m_fillRect", &Slider::m_fillRect)
        .field("m_handleRect", &Slider::m_handleRect);
  }

 private:
  void Set(float value, bool notify);
  void SetByUser(float value);
  [[nodiscard]] float Clean(float value) const;
  void UpdateVisuals();

  float m_minValue = 0.0f;
  float m_maxValue = 1.0f;
  bool m_wholeNumbers = false;
  float m_value = 0.0f;
  SliderDirection m_direction = SliderDirection::LeftToRight;
  Ref<RectTransform> m_fillRect;
  Ref<RectTransform> m_handleRect;
};

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::SliderDirection> {
  static constexpr EnumEntry<UI::SliderDirection> entries[] = {
      {UI::SliderDirection::LeftToRight, "LeftToRight"},
      {UI::SliderDirection::RightToLeft, "RightToLeft"},
      {UI::SliderDirection::BottomToTop, "BottomToTop"},
      {UI::SliderDirection::TopToBottom, "TopToBottom"}};
};
