// ScoringHelper: the level curve with a base of 100 (levels at 100, 300, 600, 1000 score).
#include <gtest/gtest.h>

#include "game/entities/collectibles/ScoringHelper.h"

namespace {

using Game::Helpers::ScoringHelper;

// Checks the level curve by fixed scores and by a round trip from level to score and back. Going
// from level n to n + 1 costs 100 × (n + 1): 450 lies halfway between 300 and 600, so it is level
// 2, ratio 0.5, with 150 to go.
struct CurveCase {
  int score;
  int level;
  float ratio;
  int toNext;
};

TEST(ScoringHelperTest, LevelRatioAndScoreToTheNextLevel) {
  // A negative score counts as 0: -5 still needs 100, not 105.
  const CurveCase cases[] = {{-5, 0, 0.0f, 100},  {0, 0, 0.0f, 100},   {99, 0, 0.99f, 1},
                             {100, 1, 0.0f, 200}, {299, 1, 0.995f, 1}, {300, 2, 0.0f, 300},
                             {450, 2, 0.5f, 150}, {1000, 4, 0.0f, 500}};
  for (const CurveCase& c : cases) {
    EXPECT_EQ(ScoringHelper::Level(c.score, 100), c.level) << c.score;
    EXPECT_NEAR(ScoringHelper::LevelProgressionRatio(c.score, 100), c.ratio, 1e-5f) << c.score;
    EXPECT_EQ(ScoringHelper::ScoreToReachNextLevel(c.score, 100), c.toNext) << c.score;
  }
  for (int level = 0; level <= 6; ++level) {
    const int total = ScoringHelper::ScoreForLevel(level, 100);
    EXPECT_EQ(ScoringHelper::Level(total, 100), level);
    // Level 0 has no level beneath it; a score of -1 stays at 0.
    if (level > 0) {
      EXPECT_EQ(ScoringHelper::Level(total - 1, 100), level - 1);
    }
  }
  EXPECT_EQ(ScoringHelper::ScoreForLevel(-1, 100), 0);
}

}  // namespace
