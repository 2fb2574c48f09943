/*
 * Checks the decisions a bot makes, without running a match. The ladder test feeds one
 * collectible, the bot's current goal and its condition to PriorityOf and compares the goal that
 * comes back, where no value means the collectible is ignored. The aim test works on plain
 * vectors. The scatter test alone uses the fighter fixture, and with it the authored game root.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <optional>
#include <vector>

#include "game/entities/components/controllers/BotPlayerController.h"
#include "tests/game/entities/FighterTestSupport.h"

namespace {

using Game::Entities::Collectibles::ACollectible;
using Game::Entities::Components::Controllers::BotPlayerController;
using Game::Entities::Components::Controllers::Difficulty;
using P = BotPlayerController::BotPriority;
using Type = ACollectible::Type;

struct LadderCase {
  const char* situation;
  Type type;
  std::int32_t value;
  P current;
  BotPlayerController::Needs needs;
  std::optional<P> chosen;
};

// The fields are health, maximum health, whether the gun is the default one, then rounds left and
// capacity, with -1 for both where rounds are not counted.
constexpr BotPlayerController::Needs kHealthy{100, 100, true, -1, -1};
constexpr BotPlayerController::Needs kLightlyHurt{60, 100, true, -1, -1};
constexpr BotPlayerController::Needs kBadlyHurt{40, 100, true, -1, -1};
constexpr BotPlayerController::Needs kNearlyDead{5, 100, true, -1, -1};
// Carries the same -1 pair as kHealthy, so only the third field tells the two apart; it is what
// makes this gun refuse a weapon that kHealthy takes.
constexpr BotPlayerController::Needs kInfiniteGun{100, 100, false, -1, -1};
constexpr BotPlayerController::Needs kEmptyGun{100, 100, false, 2, 30};
constexpr BotPlayerController::Needs kLoadedGun{100, 100, false, 20, 30};

TEST(BotLadderTest, EachSituationChoosesItsGoal) {
  // A heart's rank depends on health. Lightly hurt, a 10 heart ranks as Coin1 and a 20 as Coin2,
  // so at Coin2 even a 30 is refused. Nearly dead, the small heart takes over even from
  // LowHealth2.
  const std::vector<LadderCase> cases = {
      {"a 1-coin while wandering", Type::Coin, 1, P::None, kHealthy, P::Coin1},
      {"a 1-coin once any goal is set", Type::Coin, 1, P::Coin1, kHealthy, std::nullopt},
      {"a 2-coin over a 1-coin", Type::Coin, 2, P::Coin1, kHealthy, P::Coin2},
      {"a 5-coin over a short chest trip", Type::Coin, 5, P::ChestLow, kHealthy, P::Coin5},
      {"at Coin5 a 5-coin is ignored", Type::Coin, 5, P::Coin5, kHealthy, std::nullopt},
      {"at Coin5 a 2-coin is ignored", Type::Coin, 2, P::Coin5, kHealthy, std::nullopt},
      {"at Coin5 a 10-coin is taken", Type::Coin, 10, P::Coin5, kHealthy, P::Coin10},
      {"at Coin10 no coin counts", Type::Coin, 10, P::Coin10, kHealthy, std::nullopt},
      {"a power-up over a 10-coin", Type::PowerUp, 0, P::Coin10, kHealthy, P::PowerUp},
      {"a power-up once one is chosen", Type::PowerUp, 0, P::PowerUp, kHealthy, std::nullopt},
      {"a full fighter ignores hearts", Type::Heart, 30, P::None, kHealthy, std::nullopt},
      {"lightly hurt: a small heart while wandering", Type::Heart, 10, P::None, kLightlyHurt, P::Coin1},
      {"lightly hurt: a big heart at Coin1", Type::Heart, 20, P::Coin1, kLightlyHurt, P::Coin2},
      {"lightly hurt: no heart at Coin2", Type::Heart, 30, P::Coin2, kLightlyHurt, std::nullopt},
      {"badly hurt: a small heart over a power-up", Type::Heart, 10, P::PowerUp, kBadlyHurt, P::HighHealth1},
      {"badly hurt: a big heart at HighHealth1", Type::Heart, 20, P::HighHealth1, kBadlyHurt, P::HighHealth2},
      {"badly hurt: no heart at HighHealth2", Type::Heart, 20, P::HighHealth2, kBadlyHurt, std::nullopt},
      {"nearly dead: a big heart over anything", Type::Heart, 30, P::ChestHigh, kNearlyDead, P::LowHealth2},
      {"nearly dead: a small heart over anything", Type::Heart, 10, P::LowHealth2, kNearlyDead,
       P::LowHealth1},
      {"a weapon for a default gun", Type::Weapon, 0, P::HighHealth2, kHealthy, P::SameWeapon},
      {"no weapon once one is chosen", Type::Weapon, 0, P::SameWeapon, kHealthy, std::nullopt},
      {"never for an infinite non-default gun", Type::Weapon, 0, P::None, kInfiniteGun, std::nullopt},
      {"a weapon for a nearly empty gun", Type::Weapon, 0, P::Coin10, kEmptyGun, P::OtherWeapon},
      {"no weapon for a loaded gun", Type::Weapon, 0, P::None, kLoadedGun, std::nullopt},
  };
  for (const LadderCase& c : cases)
    EXPECT_EQ(BotPlayerController::PriorityOf(c.type, c.value, c.current, c.needs), c.chosen) << c.situation;
}

// The result is the offset from the shooter to the meeting point, not a unit vector: (4, 5) - (1,
// 1) gives (3, 4). A zero vector means no meeting ahead, as for the target fleeing at 20 from a
// shot at 10, whose roots are -1/2 and -1/6.
TEST(BotAimTest, InterceptLeadsAMovingTargetAndGivesUpOnAFasterOne) {
  // A still target is aimed at directly.
  EXPECT_EQ(BotPlayerController::InterceptDirection({1, 1}, {4, 5}, {0, 0}, 10.0f), glm::vec2(3, 4));
  // A crossing target: the shot and the target reach the aimed point at the same time.
  const glm::vec2 velocity{0.0f, 5.0f};
  const glm::vec2 aim = BotPlayerController::InterceptDirection({0, 0}, {10, 0}, velocity, 10.0f);
  // The offset's length over the shot speed is the flight time. Here 100 + 25t² = 100t², so t is
  // about 1.155 and the aim rises to about 5.77.
  const float t = glm::length(aim) / 10.0f;
  EXPECT_NEAR(aim.x, 10.0f, 1e-4f);
  EXPECT_NEAR(aim.y, velocity.y * t, 1e-4f);
  EXPECT_GT(aim.y, 0.0f);
  // A target fleeing faster than the shot (both roots negative) is not aimed at backwards.
  EXPECT_EQ(BotPlayerController::InterceptDirection({0, 0}, {5, 0}, {20, 0}, 10.0f), glm::vec2(0, 0));
  // A faster target coming closer is still met, at the earliest time ahead.
  const glm::vec2 coming = BotPlayerController::InterceptDirection({0, 0}, {10, 0}, {-20, 0}, 10.0f);
  // Shot and target close 10 units at 10 + 20 = 30 a second and meet after 1/3 at x = 3.33. The
  // later root, t = 1, would put the aim behind the shooter at x = -10.
  EXPECT_NEAR(coming.x, 10.0f - 20.0f * (10.0f / 30.0f), 1e-4f);
}

class BotFighterTest : public FighterTest::FighterFixture {};

// The Normal rows lose 5 degrees a level, from 25 to 5. The others fit that figure times 1.6 on
// Easy, and halved on Hard with halves going up: 12.5 gives 13 and 2.5 gives 3.
TEST_F(BotFighterTest, ScatterNarrowsWithTheLevelAndFollowsTheDifficulty) {
  struct Case {
    std::int32_t level;
    Difficulty difficulty;
    std::int32_t degrees;
  };
  for (const Case& c :
       {Case{0, Difficulty::Normal, 25}, Case{2, Difficulty::Normal, 15}, Case{4, Difficulty::Normal, 5},
        Case{0, Difficulty::Easy, 40}, Case{4, Difficulty::Easy, 8}, Case{0, Difficulty::Hard, 13},
        Case{4, Difficulty::Hard, 3}})
    EXPECT_EQ(BotPlayerController::ScatterDegrees(c.level, c.difficulty), c.degrees)
        << "level " << c.level << ", difficulty " << static_cast<int>(c.difficulty);
}

}  // namespace
