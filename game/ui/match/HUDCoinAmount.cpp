/*
 * Passes the coin count and the interest ratio straight to their widgets and keeps no copy of
 * either.
 */
#include "game/ui/match/HUDCoinAmount.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(HUDCoinAmount, Engine::Behaviour);

void HUDCoinAmount::Describe(Engine::TypeBuilder<HUDCoinAmount>& type) {
  type.field("m_value", &HUDCoinAmount::m_value).field("m_interestValue", &HUDCoinAmount::m_interestValue);
}

void HUDCoinAmount::setValue(std::int32_t coins) {
  if (Engine::UI::Text* text = m_value.get()) text->setText(std::to_string(coins));
}

// Moves the image's upper anchor: 0.25 puts it a quarter of the way up the parent. The ratio goes
// in unclamped, so callers must keep it within 0..1.
void HUDCoinAmount::setInterestRatio(float ratio) {
  Engine::UI::Image* gauge = m_interestValue.get();
  if (!gauge) return;
  if (auto* rect = gauge->gameObject().GetComponent<Engine::UI::RectTransform>())
    rect->setAnchorMax({1.0f, ratio});
}

}  // namespace Game::UI
