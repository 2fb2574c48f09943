/*
 * Writes a coin amount into the popup's text, formatted for the current culture.
 */
#include "game/ui/match/DoubleCoinsRewardPopup.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(DoubleCoinsRewardPopup, AClosablePopup);

void DoubleCoinsRewardPopup::Describe(Engine::TypeBuilder<DoubleCoinsRewardPopup>& type) {
  type.field("m_coinsValueText", &DoubleCoinsRewardPopup::m_coinsValueText);
}

// The format is applied at the time of the call, so an amount already shown keeps its look until
// it is set again.
void DoubleCoinsRewardPopup::setCoinsValue(std::int32_t coins) {
  Widgets::SetText(m_coinsValueText, GameManager::currentCulture().FormatN0(coins));
}

}  // namespace Game::UI
