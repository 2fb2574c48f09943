/*
 * Shows a currency amount as text and counts it towards the channel's target over several frames.
 * The channel's update event and OnEnable both lead to UpdateValue, which starts the Count
 * routine. Count and OnEnable write through SetAmount, which keeps the text, the local number and
 * the channel in step.
 */
#include "game/ui/ACurrencyUpdater.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(ACurrencyUpdater, Engine::Behaviour);

void ACurrencyUpdater::Describe(Engine::TypeBuilder<ACurrencyUpdater>& type) {
  type.field("m_animateOnEnable", &ACurrencyUpdater::m_animateOnEnable);
}

void ACurrencyUpdater::Awake() {
  field_ = GetComponent<Engine::UI::Text>();
  updateRequested_ = channel().onUpdateEvent.Subscribe([this] { UpdateValue(); });
}

void ACurrencyUpdater::OnEnable() {
  counting_ = false;  // a disable stopped any count
  const Channel& shared = channel();
  if (shared.currentDisplayedValue != shared.toDisplayValue && m_animateOnEnable)
    UpdateValue();
  else
    SetAmount(shared.toDisplayValue);
}

void ACurrencyUpdater::OnDestroy() {
  updateRequested_.Reset();
}

void ACurrencyUpdater::UpdateValue() {
  const Channel& shared = channel();
  // A change that arrives while this is inactive is skipped here; OnEnable compares the channel's
  // values again and catches up.
  if (!isActiveAndEnabled() || shared.currentDisplayedValue == shared.toDisplayValue) return;
  if (counting_)
    StopRoutine(count_);  // a second change counts on from the number shown
  else
    currentDisplayed_ = shared.lastDisplayedValue;
  counting_ = false;
  if (currentDisplayed_ == shared.toDisplayValue) return;
  counting_ = true;
  count_ = StartRoutine(Count(shared.toDisplayValue - currentDisplayed_, duration()));
}

Engine::Routine ACurrencyUpdater::Count(std::int32_t difference, float seconds) {
  const Channel& shared = channel();
  // The running value keeps its fraction between frames. Counting 0 to 100 in 2 seconds adds about
  // 0.83 per frame at 60 frames a second, so the text stays at 0 for one frame and shows 1 on the
  // next.
  double value = currentDisplayed_;
  const double rate = static_cast<double>(difference) / seconds;
  // The target is read afresh on each pass, but the direction and rate stay as they were at the
  // start.
  const auto pending = [&] {
    return difference >= 0 ? currentDisplayed_ < shared.toDisplayValue
                           : currentDisplayed_ > shared.toDisplayValue;
  };
  while (pending()) {
    co_await Engine::Wait::EndOfFrame();
    value += rate * Engine::Time::deltaTime();
    // Never past the balance, even for the one frame before the end.
    const auto shown =
        static_cast<std::int32_t>(difference >= 0 ? std::min<double>(value, shared.toDisplayValue)
                                                  : std::max<double>(value, shared.toDisplayValue));
    if (shown != currentDisplayed_) SetAmount(shown);
  }
  // Lands exactly on the target, even if it moved behind the number shown and ended the loop.
  SetAmount(shared.toDisplayValue);
  counting_ = false;
}

void ACurrencyUpdater::SetAmount(std::int32_t amount) {
  currentDisplayed_ = amount;
  channel().currentDisplayedValue = amount;
  if (Engine::UI::Text* text = field_.get()) text->setText(GameManager::currentCulture().FormatN0(amount));
}

}  // namespace Game::UI
