#pragma once
// Game::BonusRewardGaugeManager: the bonus gauge's numbers between a match end and the result screen.
//
// currentValue stays in 0 ... size - 1 and is what the preferences keep. A gain that brings the total
// to the size or past it counts as a fill for every whole size reached (FillsFor), so a gauge filled
// exactly to the top grants its crate. A static holder: one gauge per run.
#include <cstdint>

namespace Game {

class GameDatas;

class BonusRewardGaugeManager {
 public:
  static void Initialize(std::int32_t currentValue);
  // With the root's configuration and player data.
  static void AddScore(std::int32_t score);
  // Adds the score to a gauge of `gaugeSize` and stores the remainder in `datas`.
  static void AddScore(std::int32_t score, std::int32_t gaugeSize, GameDatas& datas);
  static void ClearPendingGain() { pendingGainScore_ = 0; }

  // Crates granted when `gain` is added to a gauge at `fromValue`.
  [[nodiscard]] static std::int32_t FillsFor(std::int32_t fromValue, std::int32_t gain,
                                             std::int32_t gaugeSize);

  [[nodiscard]] static std::int32_t oldValue() { return oldValue_; }
  [[nodiscard]] static std::int32_t currentValue() { return currentValue_; }
  [[nodiscard]] static std::int32_t pendingGainScore() { return pendingGainScore_; }
  [[nodiscard]] static bool havePendingGainScore() { return pendingGainScore_ > 0; }

 private:
  static inline std::int32_t oldValue_ = 0;
  static inline std::int32_t currentValue_ = 0;
  static inline std::int32_t pendingGainScore_ = 0;
};

}  // namespace Game
