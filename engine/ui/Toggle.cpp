/*
 * Keeps an on/off value in step with its group, its visuals and its listeners. Clicks, submits and
 * calls from code all reach Set, which settles the group first, then the visuals, then the events.
 * The toggle joins its group's list in OnEnable and leaves it in OnDisable, so a disabled toggle
 * takes no part in the group's rule.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(Toggle, Selectable);

void Toggle::setGroup(ToggleGroup* group) {
  if (ToggleGroup* old = m_group.get()) old->Unregister(*this);
  m_group = group;
  if (group && isActiveAndEnabled()) {
    group->Register(*this);
    if (m_isOn) group->NotifyToggleOn(*this);
  }
}

void Toggle::Set(bool value, bool notify) {
  if (value == m_isOn) return;
  ToggleGroup* group = m_group.get();
  // The last toggle on in a group that forbids switching off refuses here, before anything changes
  // or is raised.
  if (!value && group && isActiveAndEnabled() && !group->allowSwitchOff() && !group->AnyOtherToggleOn(*this))
    return;
  // Stored before the group is told: the others then find this one on in AnyOtherToggleOn and are
  // allowed to go off.
  m_isOn = value;
  if (value && group && isActiveAndEnabled()) group->NotifyToggleOn(*this);
  ShowGraphic();
  if (!notify) return;
  onValueChanged.Raise(m_isOn);
  for (const EventBinding& binding : m_onValueChanged) binding.Invoke();
}

void Toggle::Flip() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  setIsOn(!m_isOn);
  onPressed.Raise();
}

void Toggle::ShowGraphic() {
  if (Graphic* graphic = m_graphic.get()) graphic->setEnabled(m_isOn);
  const bool disabled = !IsInteractable();
  if (GameObject* on = m_onObject.get()) on->SetActive(!disabled && m_isOn);
  if (GameObject* off = m_offObject.get()) off->SetActive(!disabled && !m_isOn);
  if (GameObject* object = m_disabledObject.get()) object->SetActive(disabled);
}

void Toggle::OnSelectionStateChanged(SelectionState) {
  ShowGraphic();
}

bool Toggle::Handles(UiEventKind kind) const {
  return kind == UiEventKind::PointerClick || kind == UiEventKind::Submit || Selectable::Handles(kind);
}

void Toggle::OnPointerClick(PointerEventData&) {
  Flip();
}
void Toggle::OnSubmit() {
  Flip();
}

void Toggle::Awake() {
  ShowGraphic();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = m_group.get()) {
    group->Register(*this);
    // A toggle enabled while on turns the group's other toggles off.
    if (m_isOn) group->NotifyToggleOn(*this);
  }
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = m_group.get()) group->Unregister(*this);
  Selectable::OnDisable();
}

}  // namespace Engine::UI
