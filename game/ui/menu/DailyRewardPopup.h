#pragma once
// Game::UI::DailyRewardPopup: the main menu's popup for the day's free coins (and, from a streak of
// consecutiveDaysForGetHardCurrency days, diamonds): the streak, the amounts and the time left until the
// next UTC midnight, when the next reward can be taken.
//
// The opener sets consecutiveDays right after OpenPopup. While the popup is enabled, a routine shows
// GameManager::nextDailyRewardCountdown as hours, minutes and seconds ("01:02:05") once a second; it starts
// again at every opening (OnEnable), and at zero it shows "00:00:00" and stops. The popup grants nothing:
// GameManager::ConsumeDailyReward does.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Wait.h"
#include "game/ui/AClosablePopup.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace Game::UI {

class DailyRewardPopup : public AClosablePopup {
 public:
  Engine::Ref<Engine::UI::Text> m_consecutiveDaysValue;
  Engine::Ref<Engine::UI::Text> m_nextRewardCountdownValue;
  Engine::Ref<Engine::UI::Text> m_softCurrencyAmount;
  Engine::Ref<Engine::UI::Text> m_hardCurrencyAmount;
  Engine::Ref<Engine::GameObject> m_hardCurrencyRewardGameObject;

  static void Describe(Engine::TypeBuilder<DailyRewardPopup>& type);

  void OnEnable() override;
  void setConsecutiveDays(std::int32_t days);

  // "{0}:{1}:{2}" of hours, minutes and seconds, each at least two digits; below zero, "00:00:00".
  [[nodiscard]] static std::string FormatCountdown(std::int32_t seconds);

 private:
  Engine::Routine Countdown();

  // The countdown follows utcTime, which counts real seconds.
  const Engine::Wait::RealSeconds waitSecond{1.0f};
};

}  // namespace Game::UI
