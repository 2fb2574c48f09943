// Bank chests and banking: the real chest template, fighters standing in its trigger, one physics step per
// frame so each frame is one deposit.
#include <gtest/gtest.h>

#include "../weapons/WeaponTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "game/entities/props/Chest.h"

namespace {

using Game::Entities::Props::Chest;

class ChestTest : public WeaponTest::WeaponFixture {
 protected:
  static constexpr float kStep = Engine::Time::kFixedDeltaTime;

  Chest& PlaceChest(glm::vec2 at) {
    const auto chest = Engine::AssetDatabase::Get().Load<Engine::Template>("templates/props/Chest.json");
    auto* placed = Engine::Instantiate(*chest, nullptr, at)->GetComponent<Chest>();
    EXPECT_NE(placed, nullptr);
    return *placed;
  }
  // Writes the level into the player's saved upgrades. It is called before the chest is placed, so
  // that the chest sees it when it takes its capacity.
  static void SetCapacityLevel(int level) {
    Game::GameManager::datas().UnlockUpgrade(static_cast<int>(Game::Types::UpgradeId::ChestCapacity), level);
  }
  static const Engine::Sprite* Look(const Chest& chest) { return chest.m_renderer->sprite(); }
  // The fill is read from the horizontal scale of the gauge's parent: 0 is empty and 1 is full.
  static float GaugeFill(const Chest& chest) {
    return chest.m_valueGauge->transform().parent()->localScale().x;
  }
};

TEST_F(ChestTest, CapacityFollowsTheUpgradeLevel) {
  const auto& capacities = config().game.chestCapacityPerLevel;
  for (int level = 0; level < static_cast<int>(capacities.size()); ++level) {
    SetCapacityLevel(level);
    // Ten units between chests keep them apart, as those of earlier levels stay in the scene.
    Chest& chest = PlaceChest({10.0f * static_cast<float>(level), 20.0f});
    Tick(kStep);
    EXPECT_EQ(chest.maxCoins(), capacities[static_cast<std::size_t>(level)]) << "level " << level;
  }
}

// Capacity 150: a quarter is 37.5 coins, so the fill states change at 38, 75, 113 and 150.
TEST_F(ChestTest, FillStatesLooksAndTheFullEventFollowTheCoins) {
  SetCapacityLevel(1);
  Chest& chest = PlaceChest({0.0f, 0.0f});
  Tick(kStep);
  ASSERT_EQ(chest.maxCoins(), 150);
  int fullEvents = 0;
  auto token = chest.onChestFull.Subscribe([&](Chest*) { ++fullEvents; });
  // Each change of state is tested from both sides: 37 coins are 24.7 % and still state 0, 38 are
  // 25.3 % and state 1.
  const std::pair<int, int> states[] = {{37, 0},  {38, 1},  {74, 1},  {75, 2},
                                        {112, 2}, {113, 3}, {149, 3}, {150, 4}};
  for (const auto& [coins, state] : states) {
    chest.setCoins(coins);
    EXPECT_EQ(chest.state(), state) << coins;
    EXPECT_FLOAT_EQ(GaugeFill(chest), static_cast<float>(coins) / 150.0f);
  }
  EXPECT_TRUE(chest.full());
  // Of the eight amounts only the last fills the chest, so passing the lower states must raise no
  // event.
  EXPECT_EQ(fullEvents, 1);
  EXPECT_EQ(Look(chest), chest.m_fullSprite.get());
  EXPECT_EQ(chest.AddCoins(9), 9);
  chest.ResetChest();
  EXPECT_EQ(chest.coins(), 0);
  EXPECT_EQ(Look(chest), chest.m_closedSprite.get());
}

TEST_F(ChestTest, TheLocalFighterBanksOneCoinPerStepAndTheStepAfterTheLastClosesTheChest) {
  SetCapacityLevel(0);
  Chest& chest = PlaceChest({0.0f, 0.0f});
  Player& player = Fighter({0.0f, 0.0f});
  player.setCoins(5);
  // The contact begins within the first steps; from then on each step banks one coin.
  for (int settle = 0; settle < 3 && player.coins() == 5; ++settle) Tick(kStep);
  ASSERT_EQ(player.coins(), 4);
  // The first round checks what the settling loop left behind, hence no step before it. From then
  // on the coins only change places: pocket and chest always add up to 5.
  for (int step = 1; step <= 5; ++step) {
    if (step > 1) Tick(kStep);
    EXPECT_EQ(player.coins(), 5 - step);
    EXPECT_EQ(player.savedCoins(), step);
    EXPECT_EQ(chest.coins(), step);
    EXPECT_TRUE(chest.open());
  }
  // While open the chest shows the sprite of its fill state, here state 0 as 5 coins are under a
  // quarter.
  EXPECT_EQ(Look(chest), chest.m_stateSprites.at(0).get());
  // The chest closes on the step that finds nothing left to bank, not on the one that takes the
  // last coin.
  Tick(kStep);
  EXPECT_FALSE(chest.open());
  EXPECT_EQ(Look(chest), chest.m_closedSprite.get());
  Tick(kStep);
  EXPECT_EQ(chest.coins(), 5);
  EXPECT_EQ(player.savedCoins(), 5);
}

TEST_F(ChestTest, AFighterKeepsWhatANearlyFullChestCannotTake) {
  SetCapacityLevel(0);
  Chest& chest = PlaceChest({0.0f, 0.0f});
  Tick(kStep);
  // Leaves room for 2, so of the fighter's 5 coins 2 are saved and 3 stay in the pocket.
  chest.setCoins(chest.maxCoins() - 2);
  Player& player = Fighter({0.0f, 0.0f});
  player.setCoins(5);
  // Ten steps are more than five coins would need, so it is the room in the chest that stops the
  // banking.
  Run(10 * kStep, kStep);
  EXPECT_TRUE(chest.full());
  EXPECT_EQ(player.coins(), 3);
  EXPECT_EQ(player.savedCoins(), 2);
}

// Bots never bank: standing in a chest, full or not, empties their pockets and the chest gains nothing.
TEST_F(ChestTest, ABotInAChestLosesItsCoinsAndTheChestGainsNone) {
  Chest& open = PlaceChest({0.0f, 0.0f});
  Chest& full = PlaceChest({6.0f, 0.0f});
  Tick(kStep);
  full.setCoins(full.maxCoins());
  int lost = 0;
  // The event belongs to the class and not to one fighter, so a single subscription adds up both
  // bots: 12 + 30 = 42.
  auto token = Player::onCoinsLostAtChest.Subscribe([&](Player*, std::int32_t coins) { lost += coins; });
  Player& first = Fighter({0.0f, 0.0f}, true);
  Player& second = Fighter({6.0f, 0.0f}, true);
  first.setCoins(12);
  second.setCoins(30);
  Run(3 * kStep, kStep);
  EXPECT_EQ(first.coins(), 0);
  EXPECT_EQ(second.coins(), 0);
  EXPECT_EQ(first.savedCoins() + second.savedCoins(), 0);
  EXPECT_EQ(open.coins(), 0);
  EXPECT_EQ(full.coins(), full.maxCoins());
  EXPECT_EQ(lost, 42);
}

TEST_F(ChestTest, LeavingClosesTheChest) {
  Chest& chest = PlaceChest({0.0f, 0.0f});
  Player& player = Fighter({0.0f, 0.0f});
  // More coins than three steps can bank, so the chest is still open when the fighter leaves and
  // only the leaving can close it.
  player.setCoins(50);
  Run(3 * kStep, kStep);
  ASSERT_TRUE(chest.open());
  player.rigidbody()->setPosition({5.0f, 0.0f});
  // The body was moved directly; physics needs a step or so to notice that the contact has ended.
  Run(2 * kStep, kStep);
  EXPECT_FALSE(chest.open());
  EXPECT_EQ(Look(chest), chest.m_closedSprite.get());
}

// A chest without room counts as full from the start and shows it, gauge full rather than empty.
TEST_F(ChestTest, AChestOfCapacityZeroIsFullFromTheStart) {
  // The capacity is changed in the configuration before the chest is placed, for the level chosen
  // on the next line.
  Game::GameManager::config().game.chestCapacityPerLevel.at(0) = 0;
  SetCapacityLevel(0);
  Chest& chest = PlaceChest({0.0f, 0.0f});
  Player& player = Fighter({0.0f, 0.0f});
  player.setCoins(4);
  Run(3 * kStep, kStep);
  EXPECT_TRUE(chest.full());
  EXPECT_EQ(chest.state(), Chest::kFullState);
  EXPECT_FLOAT_EQ(GaugeFill(chest), 1.0f);
  EXPECT_EQ(Look(chest), chest.m_fullSprite.get());
  // A full chest leaves a local fighter's pocket alone, whereas a bot's is emptied.
  EXPECT_EQ(player.coins(), 4);
}

}  // namespace
