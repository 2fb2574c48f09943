#pragma once
// Engine::UI::Selectable: base of the widgets a player presses or focuses (Button, Toggle, Slider,
// InputField, ScrollRect-free lists of them). It keeps the visual state (normal, highlighted, pressed,
// selected, disabled) from pointer and focus events, applies the transition to its target graphic
// (colour tint, or sprite swap on an Image), then calls OnSelectionStateChanged and raises
// onStateChanged, in that order, whenever the state changes.
// Not interactable (itself, or through a CanvasGroup above it) means disabled: no clicks, no focus.
// Navigation: Automatic picks the nearest enabled, interactable selectable in the direction moved;
// Explicit uses the four m_selectOn… fields; None never moves focus away.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Event.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventHandler.h"

namespace Engine::UI {

enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectableTransition : std::uint8_t { None, ColorTint, SpriteSwap };
enum class NavigationMode : std::uint8_t { None, Automatic, Explicit };

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  static void DescribeFields(FieldList<ColorBlock>& fields) {
    fields.field("m_NormalColor", &ColorBlock::normalColor)
        .field("m_HighlightedColor", &ColorBlock::highlightedColor)
        .field("m_PressedColor", &ColorBlock::pressedColor)
        .field("m_SelectedColor", &ColorBlock::selectedColor)
        .field("m_DisabledColor", &ColorBlock::disabledColor);
  }
};

struct SpriteState {
  AssetRef<Sprite> highlightedSprite;
  AssetRef<Sprite> pressedSprite;
  AssetRef<Sprite> selectedSprite;
  AssetRef<Sprite> disabledSprite;
  static void DescribeFields(FieldList<SpriteState>& fields) {
    fields.field("m_HighlightedSprite", &SpriteState::highlightedSprite)
        .field("m_PressedSprite", &SpriteState::pressedSprite)
        .field("m_SelectedSprite", &SpriteState::selectedSprite)
        .field("m_DisabledSprite", &SpriteState::disabledSprite);
  }
};

class Selectable : public Behaviour, public UiEventHandler {
 public:
  [[nodiscard]] bool interactable() const { return m_interactable; }
  void setInteractable(bool value);
  // Interactable itself and under no CanvasGroup that forbids it.
  [[nodiscard]] bool IsInteractable() const;
  [[nodiscard]] SelectionState currentState() const { return state_; }
  [[nodiscard]] Graphic* targetGraphic() const { return m_targetGraphic.get(); }
  void setTargetGraphic(Graphic* graphic) { m_targetGraphic = graphic; }
  void setTransition(SelectableTransition transition) { m_transition = transition; }
  [[nodiscard]] ColorBlock& colors() { return m_colors; }
  void setNavigationMode(NavigationMode mode) { m_navigation = mode; }
  void setExplicitNavigation(Selectable* up, Selectable* down, Selectable* left, Selectable* right);

  // The selectable focus goes to when moving this way from here (null: stay); with a scope, only
  // selectables under it are candidates.
  [[nodiscard]] Selectable* FindSelectable(MoveDirection direction, const GameObject* scope = nullptr) const;
  // The first enabled, interactable selectable (under scope when given), in enabling order: where focus
  // starts when nothing is selected.
  [[nodiscard]] static Selectable* FirstSelectable(const GameObject* scope = nullptr);
  [[nodiscard]] bool IsSelected() const { return selected_; }
  void Select();

  Event<SelectionState> onStateChanged;

  [[nodiscard]] bool Handles(UiEventKind kind) const override;
  void OnPointerDown(PointerEventData& pointer) override;
  void OnPointerUp(PointerEventData& pointer) override;
  void OnPointerEnter(PointerEventData& pointer) override;
  void OnPointerExit(PointerEventData& pointer) override;
  void OnSelect() override;
  void OnDeselect() override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void Describe(TypeBuilder<Selectable>& type) {
    type.field("m_interactable", &Selectable::m_interactable)
        .field("m_transition", &Selectable::m_transition)
        .field("m_targetGraphic", &Selectable::m_targetGraphic)
        .field("m_colors", &Selectable::m_colors)
        .field("m_spriteState", &Selectable::m_spriteState)
        .field("m_navigation", &Selectable::m_navigation)
        .field("m_selectOnUp", &Selectable::m_selectOnUp)
        .field("m_selectOnDown", &Selectable::m_selectOnDown)
        .field("m_selectOnLeft", &Selectable::m_selectOnLeft)
        .field("m_selectOnRight", &Selectable::m_selectOnRight);
  }

 protected:
  // After the state's own transition, before onStateChanged.
  virtual void OnSelectionStateChanged(SelectionState /*state*/) {}
  void RefreshState();

 private:
  [[nodiscard]] SelectionState EvaluateState() const;
  void ApplyTransition(SelectionState state);
  [[nodiscard]] glm::vec2 ScreenCenter() const;

  // The engine context's part, in enabling order (like the renderers' list).
  static std::vector<Selectable*>& Enabled() {
    return EngineContext::Get<std::vector<Selectable*>>(EngineContext::Part::Selectables);
  }
  bool m_interactable = true;
  SelectableTransition m_transition = SelectableTransition::ColorTint;
  Ref<Graphic> m_targetGraphic;
  ColorBlock m_colors;
  SpriteState m_spriteState;
  NavigationMode m_navigation = NavigationMode::Automatic;
  Ref<Selectable> m_selectOnUp;
  Ref<Selectable> m_selectOnDown;
  Ref<Selectable> m_selectOnLeft;
  Ref<Selectable> m_selectOnRight;

  SelectionState state_ = SelectionState::Normal;
  bool stateApplied_ = false;
  int pressCount_ = 0;
  bool hovered_ = false;
  bool selected_ = false;
};

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::SelectableTransition> {
  static constexpr EnumEntry<UI::SelectableTransition> entries[] = {
      {UI::SelectableTransition::None, "None"},
      {UI::SelectableTransition::ColorTint, "ColorTint"},
      {UI::SelectableTransition::SpriteSwap, "SpriteSwap"}};
};
template <>
struct Engine::EnumNames<Engine::UI::NavigationMode> {
  static constexpr EnumEntry<UI::NavigationMode> entries[] = {{UI::NavigationMode::None, "None"},
                                                              {UI::NavigationMode::Automatic, "Automatic"},
                                                              {UI::NavigationMode::Explicit, "Explicit"}};
};
