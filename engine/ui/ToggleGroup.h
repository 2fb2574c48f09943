#pragma once
// Engine::UI::ToggleGroup: keeps at most one of its toggles on (exactly one when switching off is not
// allowed and one was on). Toggles join through their m_group field.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  [[nodiscard]] bool allowSwitchOff() const { return m_allowSwitchOff; }
  void setAllowSwitchOff(bool value) { m_allowSwitchOff = value; }
  [[nodiscard]] bool AnyTogglesOn() const;
  [[nodiscard]] Toggle* ActiveToggle() const;
  [[nodiscard]] bool AnyOtherToggleOn(const Toggle& toggle) const;
  void SetAllTogglesOff();

  // Toggle's side.
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  void NotifyToggleOn(Toggle& toggle);

  static void Describe(TypeBuilder<ToggleGroup>& type) {
    type.field("m_allowSwitchOff", &ToggleGroup::m_allowSwitchOff);
  }

 private:
  bool m_allowSwitchOff = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine::UI
