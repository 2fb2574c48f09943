/*
 * Lists the toggles that have registered and turns the others off when one reports that it is on.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(ToggleGroup, Behaviour);

bool ToggleGroup::AnyTogglesOn() const {
  return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (const auto& ref : toggles_)
    if (Toggle* toggle = ref.get(); toggle && toggle->isOn()) return toggle;
  return nullptr;
}

bool ToggleGroup::AnyOtherToggleOn(const Toggle& toggle) const {
  for (const auto& ref : toggles_)
    if (const Toggle* other = ref.get(); other && other != &toggle && other->isOn()) return true;
  return false;
}

void ToggleGroup::SetAllTogglesOff() {
  const bool allowed = m_allowSwitchOff;
  // Without this, the last toggle on would refuse in Toggle::Set.
  m_allowSwitchOff = true;
  // Iterates over a copy, because setIsOn raises events whose listeners may register or unregister
  // toggles.
  for (const auto& ref : std::vector<Ref<Toggle>>(toggles_))
    if (Toggle* toggle = ref.get()) toggle->setIsOn(false);
  m_allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle& toggle) {
  for (const auto& ref : toggles_)
    if (ref.get() == &toggle) return;
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  // Also sweeps out references that no longer resolve.
  std::erase_if(toggles_, [&toggle](const Ref<Toggle>& ref) { return !ref || ref.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
  // Toggle::Set reports only switching on, so turning the others off does not itself lead back
  // here.
  for (const auto& ref : std::vector<Ref<Toggle>>(toggles_))
    if (Toggle* other = ref.get(); other && other != &toggle) other->setIsOn(false);
}

}  // namespace Engine::UI
