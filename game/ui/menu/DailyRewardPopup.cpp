/*
 * Shows the daily reward's streak, amounts and remaining time. Two paths fill it: the opener's
 * call to setConsecutiveDays writes the streak and amounts, while the routine started in OnEnable
 * keeps the countdown text current. Neither changes the player data.
 */
#include "game/ui/menu/DailyRewardPopup.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(DailyRewardPopup, AClosablePopup);

void DailyRewardPopup::Describe(Engine::TypeBuilder<DailyRewardPopup>& type) {
  type.field("m_consecutiveDaysValue", &DailyRewardPopup::m_consecutiveDaysValue)
      .field("m_nextRewardCountdownValue", &DailyRewardPopup::m_nextRewardCountdownValue)
      .field("m_softCurrencyAmount", &DailyRewardPopup::m_softCurrencyAmount)
      .field("m_hardCurrencyAmount", &DailyRewardPopup::m_hardCurrencyAmount)
      .field("m_hardCurrencyRewardGameObject", &DailyRewardPopup::m_hardCurrencyRewardGameObject);
}

void DailyRewardPopup::OnEnable() {
  AClosablePopup::OnEnable();
  // Every opening, not only the first: a routine ends with the popup's closing.
  StartRoutine(Countdown());
}

void DailyRewardPopup::setConsecutiveDays(std::int32_t days) {
  const GameConfig::GameSettings& game = GameManager::config().game;
  const Engine::Culture& culture = GameManager::currentCulture();
  Widgets::SetText(m_consecutiveDaysValue, std::to_string(days));
  Widgets::SetText(m_softCurrencyAmount, culture.FormatN0(game.dailyRewardSoftCurrencyAmount));
  // The threshold day itself counts: with a setting of 3, day 2 hides the diamonds and day 3 shows
  // them.
  const bool diamonds = days >= game.consecutiveDaysForGetHardCurrency;
  Widgets::Show(m_hardCurrencyRewardGameObject, diamonds);
  if (diamonds) Widgets::SetText(m_hardCurrencyAmount, culture.FormatN0(game.dailyRewardHardCurrencyAmount));
}

std::string DailyRewardPopup::FormatCountdown(std::int32_t seconds) {
  const std::int32_t left = std::max(seconds, 0);
  char text[24];
  // For 3725 seconds: 1 hour, 125 seconds left over, so 2 minutes and 5 seconds, "01:02:05". Hours
  // are not wrapped at 24.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", left / 3600, left % 3600 / 60, left % 60);
  return text;
}

Engine::Routine DailyRewardPopup::Countdown() {
  for (;;) {
    // Read anew on each pass rather than counted down here, so late wake-ups do not add up to an
    // error.
    const std::int32_t left = GameManager::nextDailyRewardCountdown();
    Widgets::SetText(m_nextRewardCountdownValue, FormatCountdown(left));
    // Tested after the text is set, so the zero is shown before the routine ends.
    if (left <= 0) co_return;
    co_await waitSecond;
  }
}

}  // namespace Game::UI
