#pragma once
// Engine::UI::Button: a selectable that raises onClick when clicked (pointer released over it after a
// press on it) or submitted (Enter / A while focused), and only while interactable. The calls bound in
// scene data (m_onClick) run after the code subscribers.
#include <vector>

#include "engine/core/EventBinding.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable {
 public:
  Event<> onClick;
  // Clicks the button from code (same checks as a pointer click).
  void Press();

  [[nodiscard]] bool Handles(UiEventKind kind) const override;
  void OnPointerClick(PointerEventData& pointer) override;
  void OnSubmit() override;

  static void Describe(TypeBuilder<Button>& type) { type.field("m_onClick", &Button::m_onClick); }

 private:
  std::vector<EventBinding> m_onClick;
};

}  // namespace Engine::UI
