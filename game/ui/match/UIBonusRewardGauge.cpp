/*
 * Animates the bonus gauge in separate fills, each started by TriggerUpdate and advanced by Update
 * until EndFill settles it. Initialize must come first, as it loads the size, the start value and
 * the gain. A gain that crosses the top needs one more TriggerUpdate after each onGaugeFilled.
 */
#include "game/ui/match/UIBonusRewardGauge.h"

#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/BonusRewardGaugeManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/presentation/SoundsManager.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(UIBonusRewardGauge, Engine::Behaviour);

void UIBonusRewardGauge::Describe(Engine::TypeBuilder<UIBonusRewardGauge>& type) {
  type.field("m_gauge", &UIBonusRewardGauge::m_gauge);
}

void UIBonusRewardGauge::Initialize() {
  if (!GameManager::isInitialized()) return;
  maxGaugeValue = GameManager::config().game.requieredScoreForRewardBonus;
  currentGaugeValue = BonusRewardGaugeManager::oldValue();
  pendingScoreGain = BonusRewardGaugeManager::pendingGainScore();
  // Cleared only after the gain has been copied, so a second Initialize does not count the same
  // score again.
  BonusRewardGaugeManager::ClearPendingGain();
  if (Engine::UI::Slider* slider = m_gauge.get()) {
    slider->SetRange(0.0f, static_cast<float>(maxGaugeValue));
    slider->SetValueWithoutNotify(static_cast<float>(currentGaugeValue));
  }
}

void UIBonusRewardGauge::TriggerUpdate() {
  if (filling_) return;  // the running fill goes on with what is pending
  if (isComplete()) {
    // Raised inside the call itself, so listeners must have subscribed before TriggerUpdate.
    onUpdateComplete.Raise();
    return;
  }
  // With a size of 100, a value of 80 and a gain of 50, the total is 130: this fill stops at 100
  // and 30 stays pending, to run from 0 next time. With a gain of 10 the target is 90 and nothing
  // stays pending.
  const std::int32_t total = currentGaugeValue + pendingScoreGain;
  fills_ = BonusRewardGaugeManager::FillsFor(currentGaugeValue, pendingScoreGain, maxGaugeValue) > 0;
  target_ = fills_ ? maxGaugeValue : total;
  pendingScoreGain = fills_ ? total - maxGaugeValue : 0;
  value_ = static_cast<float>(currentGaugeValue);
  if (Engine::UI::Slider* slider = m_gauge.get()) slider->SetValueWithoutNotify(value_);
  filling_ = true;
}

void UIBonusRewardGauge::Update() {
  if (!filling_) return;
  // The easing slows as it nears the target, so the last 5 points are skipped and EndFill sets the
  // exact value. A fill of 5 points or fewer therefore ends at its first Update.
  if (value_ >= static_cast<float>(target_) - 5.0f) {
    EndFill();
    return;
  }
  value_ = glm::mix(value_, static_cast<float>(target_), Engine::Time::deltaTime() * m_fillSpeed);
  if (Engine::UI::Slider* slider = m_gauge.get()) slider->SetValueWithoutNotify(value_);
}

void UIBonusRewardGauge::EndFill() {
  if (Engine::UI::Slider* slider = m_gauge.get()) slider->SetValueWithoutNotify(static_cast<float>(target_));
  // The state is settled before the events are raised, so a listener can call TriggerUpdate from
  // its handler and start the next fill.
  filling_ = false;
  currentGaugeValue = fills_ ? 0 : target_;
  if (fills_) {
    Audio::SoundsManager::PlayGaugeSound();
    onGaugeFilled.Raise();
  } else {
    onUpdateComplete.Raise();
  }
}

}  // namespace Game::UI
