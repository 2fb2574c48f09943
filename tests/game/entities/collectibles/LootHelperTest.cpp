// LootHelper: weighted drops, coin amounts and the scattering of coins in rings held back by walls.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <map>

#include "../weapons/WeaponTestSupport.h"
#include "engine/core/Random.h"
#include "game/entities/collectibles/ACollectible.h"
#include "game/entities/collectibles/Coin.h"
#include "game/entities/collectibles/LootHelper.h"

namespace {

using Game::Entities::Collectibles::ACollectible;
using Game::Entities::Collectibles::Coin;
using Game::Helpers::LootHelper;
using LootTable = Game::GameConfig::LootTable;

// Drops loot at a point and checks what appears under the collectibles node: its kind, what the
// coins are worth and where they lie. A test calls LootHelper, then asks NewPickups or NewCoins
// for what was added since the previous question. Both share the cursor seen_, so one drop must be
// collected before the next if the two are to be told apart. SetUp fixes the random sequence,
// which makes the share checks repeatable.
class LootHelperTest : public WeaponTest::WeaponFixture {
 protected:
  void SetUp() override {
    WeaponFixture::SetUp();
    // Seeding comes after the base set-up, so random numbers used there cannot shift the sequence
    // a test sees.
    Engine::Random::InitState(19);
  }
  // The pickups placed since the last call, in creation order.
  std::vector<Engine::GameObject*> NewPickups() {
    std::vector<Engine::GameObject*> found;
    const auto children = Game::GameEntities::collectibles()->transform().children();
    for (std::size_t i = seen_; i < children.size(); ++i) found.push_back(&children[i]->gameObject());
    // The cursor is a child count, so it is right only while pickups are appended and none is
    // removed. If two of five children went and two new ones came, the count would be 5 again and
    // the new ones would be missed.
    seen_ = children.size();
    return found;
  }
  // Asking for coins also moves the shared cursor, so other pickups of the same drop are passed
  // over and cannot be fetched afterwards.
  std::vector<const Coin*> NewCoins() {
    std::vector<const Coin*> coins;
    for (Engine::GameObject* object : NewPickups())
      if (const auto* coin = object->GetComponent<Coin>()) coins.push_back(coin);
    return coins;
  }
  static void SetCoinDropLevel(int level) {
    Game::GameManager::datas().UnlockUpgrade(static_cast<int>(Game::Types::UpgradeId::CoinsDrop), level);
  }

 private:
  std::size_t seen_ = 0;
};

// 3000 seeded draws of a table weighted 1:2:3:1:3 (nothing, heart, coins, power-up, weapon): each kind's
// share is within 3 points of its weight's share (about 4 standard deviations at this count).
TEST_F(LootHelperTest, DrawsFollowTheTableWeights) {
  // The five weights sum to 10, so a weight of 3 means a share of 0.3. The last two numbers are
  // the coin amount range with its upper end excluded: 1 to 2 gives exactly 1, hence a single
  // coin.
  const LootTable table{1, 2, 3, 1, 3, 1, 2};
  constexpr int kDraws = 3000;
  std::map<std::string, int> kinds;
  for (int i = 0; i < kDraws; ++i) {
    LootHelper::DropSomething({0.0f, 0.0f}, table);
    const std::vector<Engine::GameObject*> made = NewPickups();
    ASSERT_LE(made.size(), 1u) << "one coin of the amount 1, or one other pickup";
    // Anything but a heart, coin or weapon is the catalogue's power-up pickup.
    const std::string tag = made.empty() ? "nothing" : made.front()->tag();
    ++kinds[tag == "Heart" || tag == "Coin" || tag == "Weapon" || tag == "nothing" ? tag : "PowerUp"];
  }
  const std::map<std::string, double> expected{
      {"nothing", 0.1}, {"Heart", 0.2}, {"Coin", 0.3}, {"PowerUp", 0.1}, {"Weapon", 0.3}};
  // Indexing the map turns a missing kind into a count of 0, so a kind that was not drawn at all
  // fails against its share instead of being skipped.
  for (const auto& [kind, share] : expected)
    EXPECT_NEAR(kinds[kind] / static_cast<double>(kDraws), share, 0.03) << kind;
}

TEST_F(LootHelperTest, ATableOfZeroWeightsDropsNothing) {
  // The amount range 1 to 5 is still a valid one, so the empty result has to come from the
  // weights.
  for (int i = 0; i < 50; ++i) LootHelper::DropSomething({0.0f, 0.0f}, LootTable{0, 0, 0, 0, 0, 1, 5});
  EXPECT_TRUE(NewPickups().empty());
}

TEST_F(LootHelperTest, CoinAmountsStayInTheirRangeAndTheUpgradeRaisesThemToTheEvenNeighbour) {
  for (int i = 0; i < 200; ++i) {
    // The upper bound is exclusive: 5 to 6 leaves only 5, and the empty range 5 to 5 gives its
    // minimum.
    EXPECT_EQ(LootHelper::GetRandomCoins(5, 6), 5);
    EXPECT_EQ(LootHelper::GetRandomCoins(5, 5), 5);
    const int amount = LootHelper::GetRandomCoins(3, 13);
    EXPECT_GE(amount, 3);
    EXPECT_LE(amount, 12);
  }
  SetCoinDropLevel(5);  // +50 %
  // The amounts below are worked out for a 50 % bonus, so a changed config stops the test here.
  ASSERT_EQ(config().loots.coinsLootBonuses.at(5), 50);
  // One-value ranges make the base amount certain and leave only the rounding to check. A half
  // goes to the even neighbour, so 7.5 becomes 8 but 4.5 becomes 4, while 4 × 1.5 is 6 with
  // nothing to round.
  EXPECT_EQ(LootHelper::GetRandomCoins(5, 6), 8);  // 7.5
  EXPECT_EQ(LootHelper::GetRandomCoins(3, 4), 4);  // 4.5
  EXPECT_EQ(LootHelper::GetRandomCoins(4, 5), 6);
}

// With a range of 10 the draw runs over 10 … 99 and 49 of those 90 values give the minimum.
TEST_F(LootHelperTest, CoinAmountsLeanTowardsTheMinimum) {
  constexpr int kDraws = 9000;
  int minimum = 0, top = 0;
  for (int i = 0; i < kDraws; ++i) {
    const int amount = LootHelper::GetRandomCoins(1, 11);
    minimum += amount == 1;
    top += amount == 10;
  }
  // At 9000 draws the standard deviation is about 0.005 for the minimum and 0.001 for the top
  // amount, so both margins are more than five of them wide.
  EXPECT_NEAR(minimum / static_cast<double>(kDraws), 49.0 / 90.0, 0.03);
  EXPECT_NEAR(top / static_cast<double>(kDraws), 1.0 / 90.0, 0.006);
}

TEST_F(LootHelperTest, HeartsAreDrawnByTheHeartUpgradeWeights) {
  // This is a reference into the live config, so each assignment below changes what the next draw
  // reads.
  auto& chances = Game::GameManager::config().loots.heartsLootChances.at(0).chances;
  chances = {0, 1, 0};
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(LootHelper::GetRandomHeart().path, Game::GameManager::assets().collectiblesHearts.at(1).path);
  chances = {0, 0, 0};
  EXPECT_FALSE(LootHelper::GetRandomHeart());
}

TEST_F(LootHelperTest, SmallAmountsOfCoins) {
  LootHelper::DropCoins({2.0f, 3.0f}, 0);
  LootHelper::DropCoins({2.0f, 3.0f}, -4);
  EXPECT_TRUE(NewPickups().empty());
  LootHelper::DropCoins({2.0f, 3.0f}, 1);
  const std::vector<const Coin*> one = NewCoins();
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0]->value(), 1);
  // A single coin lies exactly on the drop point, not on the first ring.
  EXPECT_EQ(one[0]->transform().position(), glm::vec2(2.0f, 3.0f));
  for (int i = 0; i < 30; ++i) {
    LootHelper::DropCoins({0.0f, 0.0f}, 7);
    int total = 0;
    for (const Coin* coin : NewCoins()) {
      EXPECT_LE(coin->value(), 5) << "a 10-coin is worth more than the amount";
      total += coin->value();
    }
    EXPECT_EQ(total, 7);
  }
}

// Coins go round in rings of 0.5, 1, 1.5, 2 … holding 2, 4, 6, 9 … coins, and add up to the amount.
TEST_F(LootHelperTest, ScatteredCoinsFormRingsAndAddUpToTheAmount) {
  const glm::vec2 centre{10.0f, -4.0f};
  LootHelper::DropCoins(centre, 157);
  const std::vector<const Coin*> coins = NewCoins();
  int total = 0;
  float radius = 0.5f;
  for (std::size_t i = 0; i < coins.size(); ++i) {
    total += coins[i]->value();
    EXPECT_NEAR(glm::distance(coins[i]->transform().position(), centre), radius, 1e-4f) << "coin " << i;
    // The ring of the next coin follows from the coins placed so far: at radius 0.5 the limit is
    // 1.25, passed at the second coin; at radius 1 it is 5, passed at the sixth; at 1.5 it is
    // 11.25, passed at the twelfth.
    if (radius * radius * 5.0f < static_cast<float>(i + 1)) radius += 0.5f;
  }
  EXPECT_EQ(total, 157);
  ASSERT_GE(coins.size(), 7u);
  EXPECT_NEAR(glm::distance(coins[1]->transform().position(), centre), 0.5f, 1e-4f);
  EXPECT_NEAR(glm::distance(coins[2]->transform().position(), centre), 1.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(coins[6]->transform().position(), centre), 1.5f, 1e-4f);
}

// A wall right beside the drop: every coin stays on the near side, clear of it.
TEST_F(LootHelperTest, NoScatteredCoinLandsInsideOrBeyondAWall) {
  Wall({0.8f, 0.0f}, {0.4f, 20.0f});   // spans x 0.6 … 1.0
  Wall({0.0f, -0.9f}, {20.0f, 0.4f});  // spans y -1.1 … -0.7
  Tick(1.0f / 60.0f);
  // Positions are settled during the drop and read without another tick, so the walls have to be
  // in place beforehand.
  LootHelper::DropCoins({0.0f, 0.0f}, 200);
  const std::vector<const Coin*> coins = NewCoins();
  // In the open, 21 coins would already reach the ring of radius 2, well past both wall faces, so
  // this count ensures that the walls really had coins to hold back.
  ASSERT_GT(coins.size(), 20u);
  for (const Coin* coin : coins) {
    const glm::vec2 at = coin->transform().position();
    EXPECT_LE(at.x, 0.6f - LootHelper::kCoinWallClearance + 1e-3f);
    EXPECT_GE(at.y, -0.7f + LootHelper::kCoinWallClearance - 1e-3f);
  }
}

}  // namespace
