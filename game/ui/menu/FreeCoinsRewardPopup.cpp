/*
 * Formats a coin amount in the game's current culture and puts it in the popup's text. The
 * formatting happens at the call, so a later change of culture does not reach it.
 */
#include "game/ui/menu/FreeCoinsRewardPopup.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(FreeCoinsRewardPopup, AClosablePopup);

void FreeCoinsRewardPopup::Describe(Engine::TypeBuilder<FreeCoinsRewardPopup>& type) {
  type.field("m_coinsValueText", &FreeCoinsRewardPopup::m_coinsValueText);
}

void FreeCoinsRewardPopup::setCoinsValue(std::int32_t coins) {
  Widgets::SetText(m_coinsValueText, GameManager::currentCulture().FormatN0(coins));
}

}  // namespace Game::UI
