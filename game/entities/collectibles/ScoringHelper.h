#pragma once
// Game::Helpers::ScoringHelper: the level curve. Level n needs base · n(n+1)/2 score in total (the step from
// level k to k + 1 is (k + 1) · base), so with a base of 100 the levels 1 to 4 are reached at 100, 300, 600
// and 1000 points; levels 0 and below need nothing. The base is game.levelScoreValueBase and must be above 0.
#include <cstdint>

namespace Game::Helpers {

class ScoringHelper {
 public:
  [[nodiscard]] static std::int32_t ScoreForLevel(std::int32_t level, std::int32_t levelScoreValueBase);
  // The highest level whose total is reached by `score`.
  [[nodiscard]] static std::int32_t Level(std::int32_t score, std::int32_t levelScoreValueBase);
  // How far `score` is into the step towards the next level, from 0 to just below 1.
  [[nodiscard]] static float LevelProgressionRatio(std::int32_t score, std::int32_t levelScoreValueBase);
  // Score still missing to reach the next level.
  [[nodiscard]] static std::int32_t ScoreToReachNextLevel(std::int32_t currentScore,
                                                          std::int32_t levelScoreValueBase);

 private:
  struct Progress {
    std::int32_t level;
    std::int64_t remainder;
    std::int64_t nextStep;
  };
  [[nodiscard]] static Progress Walk(std::int32_t score, std::int32_t levelScoreValueBase);
};

}  // namespace Game::Helpers
