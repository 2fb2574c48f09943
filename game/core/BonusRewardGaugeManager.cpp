/*
 * Tracks the gauge across a gain: AddScore keeps the value before it, the gain and the wrapped
 * result, from which the number of fills can be worked out with FillsFor.
 */
#include "game/core/BonusRewardGaugeManager.h"

#include "game/core/GameConfig.h"
#include "game/core/GameDatas.h"
#include "game/core/GameManager.h"

namespace Game {

void BonusRewardGaugeManager::Initialize(std::int32_t currentValue) {
  oldValue_ = currentValue;
  currentValue_ = currentValue;
}

void BonusRewardGaugeManager::AddScore(std::int32_t score) {
  AddScore(score, GameManager::config().game.requieredScoreForRewardBonus, GameManager::datas());
}

void BonusRewardGaugeManager::AddScore(std::int32_t score, std::int32_t gaugeSize, GameDatas& datas) {
  oldValue_ = currentValue_;
  pendingGainScore_ = score;
  // The validator keeps the size positive; 64 bits so a huge score cannot overflow the sum.
  const std::int64_t size = gaugeSize > 0 ? gaugeSize : 1;
  // Only the remainder stays: 80 plus a score of 150 on a gauge of 100 is 230, which leaves 30,
  // and FillsFor gives 2 for the same numbers.
  currentValue_ = static_cast<std::int32_t>((static_cast<std::int64_t>(currentValue_) + score) % size);
  datas.setRewardBonusProgression(currentValue_);
}

std::int32_t BonusRewardGaugeManager::FillsFor(std::int32_t fromValue, std::int32_t gain,
                                               std::int32_t gaugeSize) {
  // No gain or no valid size means no fills, which also rules out a division by zero.
  if (gaugeSize <= 0 || gain <= 0) return 0;
  return static_cast<std::int32_t>((static_cast<std::int64_t>(fromValue) + gain) / gaugeSize);
}

}  // namespace Game
