#pragma once
// Game::Helpers::ScoringHelper: the level curve. Level n needs base · n(n+1)/2 score in total, so with a base
// of 100 the levels 1 to 4 are reached at 100, 300, 600 and 1000 points; levels 0 and below need nothing.
// (The loot side of scoring comes with the pickups.)
#include <cstdint>

namespace Game::Helpers {

class ScoringHelper {
 public:
  [[nodiscard]] static std::int32_t ScoreForLevel(std::int32_t level, std::int32_t levelScoreValueBase);
};

}  // namespace Game::Helpers
