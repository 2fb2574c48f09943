/*
 * Converts between total score and level on a curve whose steps grow by a fixed base.
 * ScoreForLevel uses the closed formula, while the three queries share Walk, which peels off one
 * step at a time.
 */
#include "game/entities/collectibles/ScoringHelper.h"

namespace Game::Helpers {

// Of level and level + 1 one is even, so halving last is exact: base 25 and level 2 give 25 · 2 ·
// 3 / 2 = 75.
std::int32_t ScoringHelper::ScoreForLevel(std::int32_t level, std::int32_t levelScoreValueBase) {
  if (level <= 0) return 0;
  // In 64 bits: the configuration bounds the level, not the product.
  const std::int64_t total = static_cast<std::int64_t>(levelScoreValueBase) * level * (level + 1) / 2;
  return static_cast<std::int32_t>(total);
}

ScoringHelper::Progress ScoringHelper::Walk(std::int32_t score, std::int32_t levelScoreValueBase) {
  // A step of 0 would keep the loop below from ending, so a base of 0 or less counts as 1.
  const std::int64_t base = levelScoreValueBase > 0 ? levelScoreValueBase : 1;
  Progress progress{0, score > 0 ? score : 0, base};
  // A score of 350 with base 100 leaves 250 after level 1 and 50 after level 2, where the next
  // step is 300. That makes a ratio of 50/300 and 250 points still missing.
  while (progress.remainder >= progress.nextStep) {
    progress.remainder -= progress.nextStep;
    ++progress.level;
    progress.nextStep += base;
  }
  return progress;
}

std::int32_t ScoringHelper::Level(std::int32_t score, std::int32_t levelScoreValueBase) {
  return Walk(score, levelScoreValueBase).level;
}

float ScoringHelper::LevelProgressionRatio(std::int32_t score, std::int32_t levelScoreValueBase) {
  const Progress progress = Walk(score, levelScoreValueBase);
  return static_cast<float>(static_cast<double>(progress.remainder) / static_cast<double>(progress.nextStep));
}

std::int32_t ScoringHelper::ScoreToReachNextLevel(std::int32_t currentScore,
                                                  std::int32_t levelScoreValueBase) {
  const Progress progress = Walk(currentScore, levelScoreValueBase);
  // Walk stops with the remainder below the step, so the result is at least 1.
  return static_cast<std::int32_t>(progress.nextStep - progress.remainder);
}

}  // namespace Game::Helpers
