#pragma once
// Game::UI::UIBonusRewardGauge: the result screen's bonus gauge. Initialize() takes over the score the
// match added to the gauge (BonusRewardGaugeManager's pending gain, which it clears) and where the gauge
// stood before; TriggerUpdate() then fills it from there, easing towards the target. A fill that reaches
// the gauge's size (an exact fill included, as BonusRewardGaugeManager::FillsFor counts it) stops at the
// top and raises onGaugeFilled, keeping the rest pending for the next TriggerUpdate, which starts again
// from 0; a fill below the size, or a TriggerUpdate with nothing pending, raises onUpdateComplete. The fill
// advances once per frame in Update, so it may be asked for before the gauge's first frame.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {
class Slider;
}

namespace Game::UI {

class UIBonusRewardGauge : public Engine::Behaviour {
 public:
  static constexpr float m_fillSpeed = 3.0f;

  Engine::Ref<Engine::UI::Slider> m_gauge;
  Engine::Event<> onGaugeFilled;
  Engine::Event<> onUpdateComplete;

  static void Describe(Engine::TypeBuilder<UIBonusRewardGauge>& type);

  void Initialize();
  void TriggerUpdate();
  void Update() override;

  [[nodiscard]] bool isComplete() const { return pendingScoreGain <= 0; }
  [[nodiscard]] bool isFilling() const { return filling_; }

  std::int32_t pendingScoreGain = 0;
  std::int32_t currentGaugeValue = 0;
  std::int32_t maxGaugeValue = 0;

 private:
  void EndFill();

  bool filling_ = false;
  bool fills_ = false;
  float value_ = 0.0f;
  std::int32_t target_ = 0;
};

}  // namespace Game::UI
