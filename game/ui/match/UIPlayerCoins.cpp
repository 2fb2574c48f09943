/*
 * Writes the amount as plain, ungrouped digits into the text, and does nothing when the scene
 * gives no text.
 */
#include "game/ui/match/UIPlayerCoins.h"

#include <string>

#include "engine/ui/Text.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(UIPlayerCoins, Engine::Behaviour);

void UIPlayerCoins::Describe(Engine::TypeBuilder<UIPlayerCoins>& type) {
  type.field("m_amount", &UIPlayerCoins::m_amount);
}

void UIPlayerCoins::SetAmount(std::int32_t amount) {
  if (Engine::UI::Text* text = m_amount.get()) text->setText(std::to_string(amount));
}

}  // namespace Game::UI
