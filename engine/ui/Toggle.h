#pragma once
// Engine::UI::Toggle: an on/off selectable. A click or submit flips it (a toggle of a group that does
// not allow switching off stays on); onValueChanged is raised after every real change, then the scene-
// data calls run. m_graphic (the check mark) is shown exactly while on. The optional m_onObject and
// m_offObject are shown for on and off while the toggle is interactable; m_disabledObject replaces both
// while it is not. They follow every change of value and of state. onPressed follows every click or submit
// that reached the toggle while interactable, changed or not (an on toggle of a group that keeps one on
// stays on): the player pressed it, as a control sound answers. Values set from code never raise it.
#include <vector>

#include "engine/core/EventBinding.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  [[nodiscard]] bool isOn() const { return m_isOn; }
  void setIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  [[nodiscard]] ToggleGroup* group() const { return m_group.get(); }
  void setGroup(ToggleGroup* group);
  void setGraphic(Graphic* graphic) { m_graphic = graphic; }
  void setStateObjects(GameObject* off, GameObject* on, GameObject* disabled) {
    m_offObject = off;
    m_onObject = on;
    m_disabledObject = disabled;
    ShowGraphic();
  }

  Event<bool> onValueChanged;
  Event<> onPressed;

  [[nodiscard]] bool Handles(UiEventKind kind) const override;
  void OnPointerClick(PointerEventData& pointer) override;
  void OnSubmit() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Toggle>& type) {
    type.field("m_isOn", &Toggle::m_isOn)
        .field("m_group", &Toggle::m_group)
        .field("m_graphic", &Toggle::m_graphic)
        .field("m_onValueChanged", &Toggle::m_onValueChanged)
        .field("m_offObject", &Toggle::m_offObject)
        .field("m_onObject", &Toggle::m_onObject)
        .field("m_disabledObject", &Toggle::m_disabledObject);
  }

 protected:
  void OnSelectionStateChanged(SelectionState state) override;

 private:
  void Set(bool value, bool notify);
  void Flip();
  void ShowGraphic();

  bool m_isOn = false;
  Ref<ToggleGroup> m_group;
  Ref<Graphic> m_graphic;
  std::vector<EventBinding> m_onValueChanged;
  Ref<GameObject> m_offObject;
  Ref<GameObject> m_onObject;
  Ref<GameObject> m_disabledObject;
};

}  // namespace Engine::UI
