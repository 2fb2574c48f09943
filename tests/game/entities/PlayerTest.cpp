/*
 * Drives one or two fighters through damage, death, revival, rewards, movement and coin banking,
 * with no frame loop running. Timed behaviour moves on when a test calls Frame with a chosen
 * number of seconds, so spawn protection and interest periods can be stepped across exactly.
 * SpawnFighter defaults to a setup spawn, which has no protection, so damage lands at once; a
 * revival or respawn turns protection on. The fixture's body, collider, animation and display
 * references point at the fighter made last.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "FighterTestSupport.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "game/entities/Player.h"
#include "game/entities/collectibles/ScoringHelper.h"
#include "game/entities/components/PlayerAnimations.h"
#include "game/entities/enemies/TargetDummy.h"
#include "game/ui/KillFeedback.h"

namespace {

using FighterTest::FighterFixture;
using Game::Entities::Player;

class PlayerTest : public FighterFixture {
 protected:
  // A bug to credit a kill for; only its position and reward matter.
  static Game::Entities::Enemies::AEnemy& StillBug(glm::vec2 position) {
    auto* object = Engine::GameObject::Create("Bug");
    object->transform().setPosition(position);
    return *object->AddComponent<Game::Entities::Enemies::TargetDummy>();
  }
};

// --- Damage --------------------------------------------------------------------------------------------

TEST_F(PlayerTest, IntegerHitsSubtractTheTruncatedDifferenceWhateverItsSign) {
  // The hit minus the reduction is cut to a whole number, then taken from health: 7 - 2.5 = 4.5
  // takes 4 and leaves 46, while 3 - 5 = -2 adds 2. From 99, a difference of -4 would reach 103
  // and stops at 100.
  struct Case {
    int startHealth;
    int hit;
    float reduction;
    int expectedHealth;
  };
  // 100 is the authored maximum; a reduction above the hit heals, capped at the maximum.
  const std::vector<Case> cases = {
      {100, 10, 0.0f, 90}, {50, 7, 2.5f, 46}, {50, 3, 5.0f, 52},
      {99, 1, 5.0f, 100},  {50, 2, 2.0f, 50}, {5, 9, 0.0f, 0},
  };
  for (const Case& c : cases) {
    Player& player = SpawnFighter();
    player.setHealth(c.startHealth);
    player.setDamagesReduction(c.reduction);
    EXPECT_EQ(player.TakeDamages(c.hit), c.expectedHealth == 0) << c.hit << " - " << c.reduction;
    EXPECT_EQ(player.health(), c.expectedHealth) << c.hit << " - " << c.reduction;
    EXPECT_EQ(ui_->health(), c.expectedHealth);
  }
}

// Fractions add up across calls: two hits of 0.4 leave 0.8 pending and no loss, the third makes
// 1.2, so one point is taken and 0.2 stays.
TEST_F(PlayerTest, PerStepDamageAppliesWholePointsAndKeepsTheFraction) {
  Player& player = SpawnFighter();
  const int full = player.health();
  EXPECT_FALSE(player.TakeDamages(0.4f));
  EXPECT_FALSE(player.TakeDamages(0.4f));
  EXPECT_EQ(player.health(), full);
  EXPECT_FALSE(player.TakeDamages(0.4f));
  EXPECT_EQ(player.health(), full - 1);
  EXPECT_NEAR(player.pendingDamages(), 0.2f, 1e-5f);
  EXPECT_FALSE(player.TakeDamages(2.9f));  // 3.1 pending: three points, 0.1 kept
  EXPECT_EQ(player.health(), full - 4);
  EXPECT_NEAR(player.pendingDamages(), 0.1f, 1e-5f);
}

// Each step adds 0.5 - 2 = -1.5 to the pending damage, with no floor at zero, so four steps reach
// -6.
TEST_F(PlayerTest, AReductionAbovePerStepDamageNeverHurtsAndDrivesThePendingDamageDown) {
  Player& player = SpawnFighter();
  player.setDamagesReduction(2.0f);
  for (int step = 1; step <= 4; ++step) {
    EXPECT_FALSE(player.TakeDamages(0.5f));
    EXPECT_NEAR(player.pendingDamages(), -1.5f * static_cast<float>(step), 1e-5f);
  }
  EXPECT_EQ(player.health(), player.maxHealth());
}

TEST_F(PlayerTest, ADeathIsReportedOnceAndNothingHappensAtZeroHealth) {
  Player& player = SpawnFighter();
  int deaths = 0, kills = 0;
  Player* killed = nullptr;
  // Starts as the fighter itself, so the null seen at the end must have come from the event: these
  // hits name no attacker.
  Player* killer = &player;
  auto death = player.onDeath.Subscribe([&] { ++deaths; });
  auto killedToken = Player::onPlayerKilled.Subscribe([&](Player* victim, Player* by) {
    ++kills;
    killed = victim;
    killer = by;
  });
  player.setHealth(1);
  EXPECT_FALSE(player.TakeDamages(0.6f));
  EXPECT_TRUE(player.TakeDamages(0.6f));
  EXPECT_TRUE(player.isDead());
  EXPECT_FALSE(player.TakeDamages(50));
  EXPECT_FALSE(player.TakeDamages(50.0f));
  EXPECT_EQ(player.health(), 0);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(killed, &player);
  EXPECT_EQ(killer, nullptr);
  // The death empties the fighter's own death event; the fighter is still, untouchable and shown dead.
  EXPECT_EQ(player.onDeath.subscriberCount(), 0u);
  EXPECT_TRUE(animations_->isDead());
  EXPECT_FALSE(collider_->enabled());
  EXPECT_EQ(body_->bodyType(), Engine::RigidbodyType2D::Kinematic);
}

TEST_F(PlayerTest, ADyingFighterDropsHalfItsCoinsAndStillCarriesThem) {
  Player& player = SpawnFighter();
  player.setCoins(7);
  EXPECT_TRUE(player.TakeDamages(1000));
  // Half of 7 is cut to 3. The drop is not taken from the fighter's own coins, so purse and floor
  // together hold 10.
  EXPECT_EQ(FloorCoinValue(), 3);
  EXPECT_EQ(player.coins(), 7);
}

// ForceDie skips what a lethal hit sets off: no kill event, no coins dropped and no death
// animation. A caller that needs those has to go through TakeDamages.
TEST_F(PlayerTest, ForceDieOnlySetsHealthToZero) {
  Player& player = SpawnFighter();
  int kills = 0;
  auto token = Player::onPlayerKilled.Subscribe([&](Player*, Player*) { ++kills; });
  player.setCoins(8);
  player.ForceDie();
  EXPECT_TRUE(player.isDead());
  EXPECT_EQ(kills, 0);
  EXPECT_EQ(FloorPickups(), 0u);
  EXPECT_FALSE(animations_->isDead());
}

// --- Invincibility -------------------------------------------------------------------------------------

TEST_F(PlayerTest, ASpawnOutsideSetupIsInvincibleForTheConfiguredTime) {
  Player& player = SpawnFighter(false);
  const float window = config().player.spawnInvincibilityTime;
  // Needed for the two frames below: the first stops 0.05 short of the end and must be longer than
  // zero, the second carries the clock 0.05 past it.
  ASSERT_GT(window, 0.1f);
  EXPECT_TRUE(player.isInvincible());
  EXPECT_TRUE(animations_->isInvulnerable());
  EXPECT_FALSE(player.TakeDamages(30));
  EXPECT_FALSE(player.TakeDamages(30.0f));
  EXPECT_EQ(player.health(), player.maxHealth());
  // Damage refused under protection must not be stored either, or it would land once the
  // protection ends.
  EXPECT_EQ(player.pendingDamages(), 0.0f);
  Frame(player, window - 0.05f);
  EXPECT_TRUE(player.isInvincible());
  Frame(player, 0.1f);
  EXPECT_FALSE(player.isInvincible());
  EXPECT_FALSE(animations_->isInvulnerable());
  EXPECT_FALSE(player.TakeDamages(30));
  EXPECT_EQ(player.health(), player.maxHealth() - 30);
}

TEST_F(PlayerTest, ASetupSpawnIsNotInvincibleAndRevivalsAre) {
  Player& player = SpawnFighter(true);
  EXPECT_FALSE(player.isInvincible());
  EXPECT_TRUE(player.TakeDamages(1000));
  player.Resurect();
  EXPECT_TRUE(player.isInvincible());
  EXPECT_TRUE(player.hasResurrect());
  EXPECT_EQ(player.health(), player.maxHealth());
  EXPECT_FALSE(animations_->isDead());
  EXPECT_EQ(body_->bodyType(), Engine::RigidbodyType2D::Dynamic);
  EXPECT_TRUE(collider_->enabled());
}

// --- Score, levels and revival -------------------------------------------------------------------------

TEST_F(PlayerTest, TheLevelCurveNeedsTheTriangularScores) {
  // Reaching a level takes base x level x (level + 1) / 2, so level 3 needs 100 x 6 = 600. The
  // table is written out for a base of 100, and the ASSERT stops the test if the configuration
  // changes it.
  const int base = config().game.levelScoreValueBase;
  ASSERT_EQ(base, 100);
  const std::vector<std::pair<int, int>> thresholds = {{-1, 0},  {0, 0},   {1, 100},
                                                       {2, 300}, {3, 600}, {4, 1000}};
  for (const auto& [level, score] : thresholds)
    EXPECT_EQ(Game::Helpers::ScoringHelper::ScoreForLevel(level, base), score) << level;
}

TEST_F(PlayerTest, AScoreChangeGainsAtMostOneLevelAndNeverPassesTheMaximum) {
  Player& player = SpawnFighter();
  int levelEvents = 0;
  auto token = player.onLevelValueChanged.Subscribe([&] { ++levelEvents; });
  // One call gains one level at most: 350 passes both 100 and 300 but gives level 1. The next
  // change, to 351, finds 300 already passed and gives level 2.
  player.setScore(350);  // past 100 and 300
  EXPECT_EQ(player.level(), 1);
  EXPECT_EQ(player.scoreToReachForNextLevel(), 300);
  player.setScore(351);
  EXPECT_EQ(player.level(), 2);
  EXPECT_EQ(ui_->rank(), 2);
  // Each jump is large enough for another level until the maximum; the event count then shows one
  // event per level gained and none for the calls after that.
  for (int i = 0; i < 10; ++i) player.setScore(player.score() + 10000);
  EXPECT_EQ(player.level(), config().game.playerMaxLevel);
  EXPECT_EQ(levelEvents, config().game.playerMaxLevel);
}

TEST_F(PlayerTest, AKillPaysCoinsByTheLevelReachedWithItsScore) {
  Player& killer = SpawnFighter();
  Player& victim = SpawnFighter();
  const auto& game = config().game;
  // The kill's score must reach the first threshold, so that the killer is at level 1 before its
  // coins are worked out; that is why the payment below is twice the base and not once.
  ASSERT_GE(game.scorePerPlayerKillBaseValue, game.levelScoreValueBase);
  killer.AddKill(victim);
  EXPECT_EQ(killer.level(), 1);
  EXPECT_EQ(killer.coins(), game.coinsPerPlayerKillValueBase * 2);
  EXPECT_EQ(killer.killCount(), 1);
  EXPECT_TRUE(Game::GameManager::datas().firstEnemyKilled());
  // A dead killer is credited nothing.
  killer.ForceDie();
  killer.AddKill(victim);
  EXPECT_EQ(killer.killCount(), 1);
}

TEST_F(PlayerTest, TheLocalFightersKillsFloatTheCoinsTheyEarned) {
  Player& killer = SpawnFighter();
  Player& victim = SpawnFighter();
  killer.AddKill(victim);
  killer.AddKill(StillBug({1.0f, 1.0f}));
  std::vector<std::string> labels;
  // The labels are compared in child order, with the fighter's kill before the bug's. Effects
  // without a KillFeedback are skipped.
  for (Engine::Transform* effect : Game::GameEntities::effects()->transform().children())
    if (auto* label = effect->gameObject().GetComponent<Game::UI::KillFeedback>())
      labels.push_back(label->m_valueText->text());
  // A fighter kill at level 1 pays twice the base; a bug pays one coin, whatever its score.
  EXPECT_EQ(labels,
            (std::vector<std::string>{std::to_string(config().game.coinsPerPlayerKillValueBase * 2), "1"}));
}

TEST_F(PlayerTest, KillAndPropRewardsStopAtTheLimitInsteadOfWrapping) {
  Player& killer = SpawnFighter();
  Player& victim = SpawnFighter();
  constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
  // One below the limit, so any reward of 2 or more would overflow a 32-bit sum; the bug and the
  // prop then add to totals already at the limit.
  killer.setCoins(top - 1);
  killer.setScore(top - 1);
  killer.AddKill(victim);
  EXPECT_EQ(killer.coins(), top);
  EXPECT_EQ(killer.score(), top);
  killer.AddKill(StillBug({0.0f, 0.0f}));
  killer.AddPropDestruction();
  EXPECT_EQ(killer.coins(), top);
  EXPECT_EQ(killer.score(), top);
}

TEST_F(PlayerTest, ResurectKeepsTheMatchRespawnStartsOver) {
  Player& player = SpawnFighter();
  player.setBonusWeaponSpeed(2.0f);
  EXPECT_FLOAT_EQ(player.speed(), config().player.defaultSpeed + 2.0f);
  player.setCoins(12);
  player.setScore(150);
  // The bug adds one coin to the 12, which is why 13 are expected after the revival. The score is
  // enough for level 1 (100) and still short of level 2 (300).
  player.AddKill(StillBug({0.0f, 0.0f}));
  ASSERT_TRUE(player.TakeDamages(1000));
  player.Resurect();
  EXPECT_FLOAT_EQ(player.speed(),
                  config().player.defaultSpeed);  // the weapon's bonus counts again when next set
  EXPECT_EQ(player.coins(), 13);
  EXPECT_EQ(player.level(), 1);
  EXPECT_EQ(player.mobKillCount(), 1);
  // The revival left the fighter invincible and the next hit would be refused; ending the
  // protection lets it kill.
  player.SetInvincible(0.0f);
  ASSERT_TRUE(player.TakeDamages(1000));
  player.Respawn({4.0f, -2.0f});
  EXPECT_EQ(player.position(), glm::vec2(4.0f, -2.0f));
  EXPECT_EQ(player.coins(), 0);
  EXPECT_EQ(player.score(), 0);
  EXPECT_EQ(player.level(), 0);
  EXPECT_EQ(player.mobKillCount(), 0);
  EXPECT_FALSE(player.hasResurrect());
  EXPECT_TRUE(player.isInvincible());
}

// --- Movement and aim ----------------------------------------------------------------------------------

TEST_F(PlayerTest, MovingAndAimingSetTheFacingsAndADeadFighterLetsGo) {
  Player& player = SpawnFighter();
  player.Move({-1.0f, 0.2f});
  EXPECT_TRUE(player.isMoving());
  EXPECT_EQ(player.moveDirection(), Game::Types::Direction::Left);
  std::vector<glm::vec2> aims;
  auto token = player.onAimAxisChanged.Subscribe([&](glm::vec2 axis) { aims.push_back(axis); });
  player.Shoot({1.0f, 1.0f});
  player.Shoot({1.0f, 1.0f});
  EXPECT_EQ(player.shootDirection(), Game::Types::Direction::Up);
  EXPECT_EQ(aims.size(), 1u);
  player.ForceDie();
  // Asked to move while dead, the fighter clears its axis instead of keeping the last one.
  player.Move({-1.0f, 0.2f});
  EXPECT_FALSE(player.isMoving());
  EXPECT_EQ(player.moveAxis(), glm::vec2(0.0f, 0.0f));
  player.ReleaseShoot();
  EXPECT_FALSE(player.isShooting());
  EXPECT_EQ(aims.back(), glm::vec2(0.0f, 0.0f));
}

// --- Bank interest and the coin saver ------------------------------------------------------------------

// Level 4 of the bank-interest upgrade pays 4 % of the banked coins each interest period, truncated.
TEST_F(PlayerTest, InterestPaysAPercentOfTheBankedCoinsEachPeriodInWholeCoins) {
  Game::GameManager::datas().UnlockUpgrade(static_cast<int>(Game::Types::UpgradeId::BankInterest), 4);
  ASSERT_EQ(config().player.interests.at(4), 4);
  const float period = config().player.interestTime;
  Player& player = SpawnFighter();
  int ratioEvents = 0;
  auto token = player.onInterestRationValueChanged.Subscribe([&] { ++ratioEvents; });
  player.setSavedCoins(250);
  // Two half periods make one payment: 4 % of 250 is 10, which gives 260. The ratio then starts
  // over at zero, and the two frames raise two ratio events.
  Frame(player, period * 0.5f);
  EXPECT_FLOAT_EQ(player.interestRatio(), 0.5f);
  EXPECT_EQ(player.savedCoins(), 250);
  Frame(player, period * 0.5f);
  EXPECT_EQ(player.savedCoins(), 260);
  EXPECT_NEAR(player.interestRatio(), 0.0f, 1e-5f);
  EXPECT_EQ(ratioEvents, 2);
  player.setSavedCoins(24);
  Frame(player, period);
  EXPECT_EQ(player.savedCoins(), 24);  // 0.96 truncated
  player.ForceDie();
  player.setSavedCoins(1000);
  Frame(player, period);
  EXPECT_EQ(player.savedCoins(), 1000) << "a dead fighter earns nothing";
}

TEST_F(PlayerTest, WithoutTheInterestUpgradeBankedCoinsEarnNothing) {
  Player& player = SpawnFighter();
  player.setSavedCoins(500);
  Frame(player, config().player.interestTime * 3.0f);
  EXPECT_EQ(player.savedCoins(), 500);
}

// The coin saver moves the share of carried coins to the nearest whole coin, exact halves to the even one.
TEST_F(PlayerTest, TheCoinSaverMovesItsShareRoundedHalfToEven) {
  struct Case {
    int level, carried, moved;
  };
  // Level 1 moves a tenth: 25 gives 2.5 and goes to the even 2, 35 gives 3.5 and goes to the even
  // 4, 14 gives 1.4 and goes to 1.
  const Case cases[] = {{1, 25, 2}, {1, 35, 4}, {1, 14, 1}, {3, 5, 2}, {0, 100, 0}};
  for (const Case& c : cases) {
    // The last row goes from level 3 back to 0, so this call has to set the level as given, not
    // only raise it.
    Game::GameManager::datas().UnlockUpgrade(static_cast<int>(Game::Types::UpgradeId::CoinSaver), c.level);
    Player& player = SpawnFighter();
    player.setCoins(c.carried);
    player.setSavedCoins(7);
    player.ComputeEndGameSavedCoins();
    // The 7 already banked stay, and what is added to them is what leaves the carried coins, so
    // the total does not change.
    EXPECT_EQ(player.savedCoins(), 7 + c.moved) << c.carried << " at level " << c.level;
    EXPECT_EQ(player.coins(), c.carried - c.moved);
  }
}

}  // namespace
