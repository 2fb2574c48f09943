/*
 * Writes a kill's value as plain digits into the label's text, and does nothing when no text is
 * assigned.
 */
#include "game/ui/KillFeedback.h"

#include <string>

#include "engine/ui/Text.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(KillFeedback, Engine::Behaviour);

void KillFeedback::Describe(Engine::TypeBuilder<KillFeedback>& type) {
  type.field("m_valueText", &KillFeedback::m_valueText);
}

void KillFeedback::Configure(std::int32_t value) {
  if (Engine::UI::Text* text = m_valueText.get()) text->setText(std::to_string(value));
}

}  // namespace Game::UI
