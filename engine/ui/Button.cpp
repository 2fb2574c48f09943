/*
 * Turns pointer clicks and submits into one Press, so both pass the same checks before anything is
 * raised.
 */
#include "engine/ui/Button.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(Button, Selectable);

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Raise();
  for (const EventBinding& binding : m_onClick) binding.Invoke();
}

bool Button::Handles(UiEventKind kind) const {
  // Asking Selectable last keeps the base class's own events arriving.
  return kind == UiEventKind::PointerClick || kind == UiEventKind::Submit || Selectable::Handles(kind);
}

void Button::OnPointerClick(PointerEventData&) {
  Press();
}
void Button::OnSubmit() {
  Press();
}

}  // namespace Engine::UI
