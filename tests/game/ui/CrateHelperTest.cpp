// Crate contents: only items still to be won, none twice in a crate, diamonds once the pool is empty; the
// chances of the categories, the kinds and the level-weighted pick over many seeded draws; the grant saved
// before anything is shown, and a maxed power-up turned into diamonds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "game/core/AudioMixerParameters.h"
#include "game/ui/menu/CrateHelper.h"
#include "tests/game/core/GameCoreTestSupport.h"

namespace UiFrameworkTest {
namespace {

using Game::GameDatas;
using Game::Helpers::CrateHelper;
using Game::Types::CrateBoxId;
using Game::Types::DiamondPackId;
using Game::Types::PowerUpId;
using Game::Types::UnlockableKind;
using Game::Types::UpgradeId;
using Game::Types::WeaponId;
using Crate = CrateHelper::Crate;
using Reward = CrateHelper::CrateReward;

// Enough draws that a 1.5 point tolerance is more than four standard deviations of any share tested.
constexpr int kDraws = 20000;
// The widest spread belongs to the 42 percent share: sqrt(0.42 × 0.58 / 20000) is about 0.0035, so
// 0.015 is about 4.3 deviations. Fewer draws would need a larger tolerance.
constexpr double kTolerance = 0.015;

class CrateHelperTest : public ::testing::Test {
 protected:
  // Runs for each test, after the members below are built. The shop settings go into the assets
  // before the config is bound to them.
  CrateHelperTest() {
    assets.ApplyConfig(config.shop);
    config.BindCatalogue(&assets);
    (void)localization.LoadText("Key,English,French\n", "terms");
    // A fixed seed repeats the same draws on each run, so a share outside its tolerance fails
    // every time rather than now and then.
    Engine::Random::InitState(24);
  }
  // Builds the player data from the stored state and returns it. A second call acts as a restart:
  // it destroys the earlier GameDatas, so references from the first call must not be used
  // afterwards, while save and preferences carry over.
  GameDatas& Load() {
    datas.emplace(
        GameDatas::Services{&preferences, &save, &localization, &mixer, &config, &assets, "English"});
    datas->LoadDatas();
    return *datas;
  }
  // Dereferences datas, so Load must have been called first.
  [[nodiscard]] CrateHelper::Sources sources() const { return {config, assets, *datas}; }

  // The order of these members matters: data is built from folder's path and preferences from
  // data. datas comes last, so it is destroyed first, before the services it holds pointers to.
  Game::GameAssets assets = GameCoreTest::AuthoredAssets();
  Game::GameConfig config = GameCoreTest::AuthoredConfig();
  GameCoreTest::TempFolder folder;
  Engine::DataFolder data{folder.path()};
  Engine::Preferences preferences{data};
  Engine::Localization localization;
  Game::AudioMixerParameters mixer;
  GameCoreTest::MemorySaveFile save;
  std::optional<GameDatas> datas;
};

// Tells whether a reward could have come from the pool. Counting exactly one also catches an item
// the pool lists twice.
bool InPool(const CrateHelper::Unlockables& pool, const Reward& reward) {
  switch (reward.type) {
    case UnlockableKind::Weapon:
      return std::ranges::count(pool.weapons, static_cast<WeaponId>(reward.id)) == 1;
    case UnlockableKind::PowerUp:
      return std::ranges::count(pool.powerUps, static_cast<PowerUpId>(reward.id)) == 1;
    case UnlockableKind::Upgrade:
      return std::ranges::count(pool.upgrades, static_cast<UpgradeId>(reward.id)) == 1;
    case UnlockableKind::HardCurrency:
      // Diamonds are not part of the pool; their id is the pack, 0 to 2.
      return reward.id >= 0 && reward.id < 3;
  }
  return false;
}

TEST_F(CrateHelperTest, CratesHoldOnlyItemsStillToBeWonEachAtMostOnce) {
  GameDatas& d = Load();
  d.UnlockWeapon(static_cast<int>(WeaponId::Uzi));
  d.UnlockPowerUp(static_cast<int>(PowerUpId::Shield), 3);  // its highest level: out of the pool
  // A copy taken after both unlocks, so it serves as the pool each crate draws from and as the
  // state to compare with at the end.
  const CrateHelper::Unlockables before = d.unlockablesItems();
  ASSERT_EQ(std::ranges::count(before.powerUps, PowerUpId::Shield), 0);
  std::map<CrateBoxId, int> kinds;
  for (int i = 0; i < 2000; ++i) {
    const Crate crate = CrateHelper::GetRandomCrate(false, sources());
    ++kinds[crate.id];
    // The crate is always full: diamonds take the places that items cannot fill, so the count does
    // not shrink with the pool.
    EXPECT_EQ(static_cast<int>(crate.rewardList.size()),
              assets.crateBoxes[static_cast<size_t>(crate.id)].numberOfItems);
    std::set<std::pair<UnlockableKind, int>> items;
    for (const Reward& reward : crate.rewardList) {
      ASSERT_TRUE(InPool(before, reward)) << static_cast<int>(reward.type) << " " << reward.id;
      // Diamond packs may repeat within a crate, so only the real items go into the set.
      if (reward.type != UnlockableKind::HardCurrency) {
        EXPECT_TRUE(items.insert({reward.type, reward.id}).second) << "twice in one crate";
      }
    }
  }
  EXPECT_EQ(d.unlockablesItems(), before) << "a draw changes no player data";
  // The authored kinds' loot chances are 60, 30 and 10.
  EXPECT_NEAR(kinds[CrateBoxId::Bronze] / 2000.0, 0.6, 0.04);
  EXPECT_NEAR(kinds[CrateBoxId::Silver] / 2000.0, 0.3, 0.04);
  // A tighter tolerance still fits here, since a small share scatters less: sqrt(0.1 × 0.9 / 2000)
  // is about 0.0067, against 0.011 for Bronze.
  EXPECT_NEAR(kinds[CrateBoxId::Gold] / 2000.0, 0.1, 0.03);
}

TEST_F(CrateHelperTest, ForcedGoldHoldsTheLargestCountAndAnEmptyPoolGivesOnlyDiamonds) {
  Load();
  for (int i = 0; i < 50; ++i) {
    // The flag overrides the random choice of kind, so Gold comes up in each of the fifty crates
    // instead of about one in ten.
    const Crate crate = CrateHelper::GetRandomCrate(true, sources());
    EXPECT_EQ(crate.id, CrateBoxId::Gold);
    EXPECT_EQ(crate.rewardList.size(), 5u);
  }
  CrateHelper::Unlockables empty;
  for (int i = 0; i < 500; ++i)
    EXPECT_EQ(CrateHelper::GetRandomCrateReward(empty, sources()).type, UnlockableKind::HardCurrency);
  // One weapon left: a draw of many rewards gives it at most once and fills up with diamonds.
  for (int i = 0; i < 200; ++i) {
    // Refilled for each round but shared by its five draws. A draw removes its pick, so once the
    // Sniper is won the rest of the round has only diamonds to give.
    CrateHelper::Unlockables one;
    one.weapons = {WeaponId::Sniper};
    int weapons = 0;
    for (int r = 0; r < 5; ++r) {
      const Reward reward = CrateHelper::GetRandomCrateReward(one, sources());
      weapons += reward.type == UnlockableKind::Weapon;
      EXPECT_TRUE(reward.type == UnlockableKind::Weapon || reward.type == UnlockableKind::HardCurrency);
    }
    EXPECT_LE(weapons, 1);
  }
}

TEST_F(CrateHelperTest, CategoryChancesFollowTheWeights) {
  // Each share is a weight out of 100 (diamonds "x1" take what the others leave).
  struct Case {
    const char* name;
    bool allWeaponsOwned;
    int diamondX5, diamondX15;
    // weapon, power-up, upgrade, Level1, Level2, Level3 packs, in percent
    std::array<double, 6> expected;
  };
  const Case cases[] = {
      // A new player: W = 30; P = trunc((5 + 2 / 2) / 7 × 35) = 30; U = 6 / 6 × 25 = 25.
      {"new player", false, 8, 2, {30, 30, 25, 5, 8, 2}},
      // Every weapon owned: no weapons, power-ups use their no-weapon chance: trunc(6 / 7 × 50) = 42.
      {"every weapon owned", true, 8, 2, {0, 42, 25, 23, 8, 2}},
      // Bounds summing to exactly 100 leave nothing for the smallest pack.
      {"bounds fill the scale", false, 10, 5, {30, 30, 25, 0, 10, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both chances are set in each case, because config is shared by the whole loop and would keep
    // the values of the case before.
    config.crates.diamondX5LootChance = c.diamondX5;
    config.crates.diamondX15LootChance = c.diamondX15;
    // Each case starts from the stored data. The third expects 30 percent weapons again, which
    // holds because the second case's unlocks were never written to the save.
    GameDatas& d = Load();
    if (c.allWeaponsOwned)
      for (int id = 0; id < 12; ++id) d.UnlockWeapon(id);
    std::array<int, 6> counts{};
    for (int i = 0; i < kDraws; ++i) {
      // A draw takes its pick out of the pool it is given, so each one gets a fresh copy;
      // otherwise the odds would shift as the pool ran dry.
      CrateHelper::Unlockables pool = d.unlockablesItems().Copy();
      const Reward reward = CrateHelper::GetRandomCrateReward(pool, sources());
      const auto kind = static_cast<std::size_t>(reward.type);
      // Places 0 to 2 are the item kinds and 3 to 5 the diamond packs, matching the order of
      // expected. A Level3 pack has id 2 and is counted at 3 + 2 = 5.
      ++counts[reward.type == UnlockableKind::HardCurrency ? 3 + static_cast<std::size_t>(reward.id) : kind];
    }
    for (std::size_t k = 0; k < counts.size(); ++k)
      EXPECT_NEAR(counts[k] / static_cast<double>(kDraws), c.expected[k] / 100, kTolerance) << "share " << k;
    // The tolerance alone would let up to 0.015 × 20000 = 300 draws through, so a share that must
    // be zero is also checked exactly.
    if (c.expected[3] == 0) {
      EXPECT_EQ(counts[3], 0);
    }
    if (c.allWeaponsOwned) {
      EXPECT_EQ(counts[0], 0);
    }
  }
}

TEST_F(CrateHelperTest, WeaponsGetRarerWithEachWonAndLevelsHalveThePick) {
  GameDatas& d = Load();
  d.UnlockWeapon(static_cast<int>(WeaponId::Uzi));
  d.UnlockWeapon(static_cast<int>(WeaponId::Shotgun));
  // Two won beyond the default: trunc(30 / 5) = 6 in 100.
  int weapons = 0;
  for (int i = 0; i < kDraws; ++i) {
    // The player's data stays at two extra weapons for all draws, because only the copy loses its
    // pick.
    CrateHelper::Unlockables pool = d.unlockablesItems().Copy();
    weapons += CrateHelper::GetRandomCrateReward(pool, sources()).type == UnlockableKind::Weapon;
  }
  EXPECT_NEAR(weapons / static_cast<double>(kDraws), 0.06, kTolerance);

  // Within the power-ups: not owned weighs 100, level 1 weighs 25.
  d.UnlockPowerUp(static_cast<int>(PowerUpId::PickupMagnet), 1);
  int fresh = 0, powerUps = 0;
  for (int i = 0; i < kDraws; ++i) {
    // Filled by hand with two power-ups, so the pick is between these two alone and their weights
    // decide it.
    CrateHelper::Unlockables pool;
    pool.powerUps = {PowerUpId::Shield, PowerUpId::PickupMagnet};
    const Reward reward = CrateHelper::GetRandomCrateReward(pool, sources());
    // Diamonds can still be drawn although the pool holds items; such draws say nothing about the
    // weights and are left out of the share.
    if (reward.type != UnlockableKind::PowerUp) continue;
    ++powerUps;
    fresh += reward.id == static_cast<int>(PowerUpId::Shield);
    EXPECT_EQ(pool.powerUps.size(), 1u) << "the pick leaves the pool";
  }
  // Guards the division below and makes sure that the share rests on a real sample.
  ASSERT_GT(powerUps, 1000);
  EXPECT_NEAR(fresh / static_cast<double>(powerUps), 100.0 / 125, 0.02);
}

TEST_F(CrateHelperTest, TheTutorialCrateIsFixed) {
  // Takes no sources, so neither player data nor the random state has a part in it, and Load is
  // not needed.
  const Crate crate = CrateHelper::GetTutorialCrate();
  EXPECT_EQ(crate.id, CrateBoxId::Silver);
  const std::vector<Reward> expected{{UnlockableKind::PowerUp, static_cast<int>(PowerUpId::FireRateUp)},
                                     {UnlockableKind::HardCurrency, static_cast<int>(DiamondPackId::Level3)}};
  // Compares the order too: the power-up comes first, and the highest level test below relies on
  // that position.
  EXPECT_EQ(crate.rewardList, expected);
}

TEST_F(CrateHelperTest, GrantedRewardsAreSavedAndSurviveAKilledGame) {
  GameDatas& d = Load();
  const int diamonds = d.hardCurrency();
  Crate crate{CrateBoxId::Gold,
              {{UnlockableKind::Weapon, static_cast<int>(WeaponId::Sniper)},
               {UnlockableKind::PowerUp, static_cast<int>(PowerUpId::Shield)},     // not owned: level 0
               {UnlockableKind::PowerUp, static_cast<int>(PowerUpId::SpeedUp)},    // owned at 0: level 1
               {UnlockableKind::Upgrade, static_cast<int>(UpgradeId::CoinSaver)},  // 0: level 1
               {UnlockableKind::HardCurrency, static_cast<int>(DiamondPackId::Level3)}}};
  const int savesBefore = save.saves;
  // Changes the crate as well as the player data: it writes the level reached into each levelled
  // reward, which is why crate is not const.
  CrateHelper::GrantRewards(crate, d, assets);
  EXPECT_GT(save.saves, savesBefore);
  // Together with the save count this shows that the grant was written out, with nothing left
  // waiting for a later save.
  EXPECT_FALSE(d.dirty());
  EXPECT_EQ(crate.rewardList[1].grantedLevel, 0);
  EXPECT_EQ(crate.rewardList[2].grantedLevel, 1);
  EXPECT_EQ(crate.rewardList[3].grantedLevel, 1);

  // The game killed now, during the reveal: the next run reads everything back.
  datas.reset();
  // From here on d refers to a destroyed object. What next holds can only have come from the
  // stored data.
  GameDatas& next = Load();
  EXPECT_TRUE(next.weapons()[static_cast<size_t>(WeaponId::Sniper)].unlocked);
  EXPECT_EQ(next.powerUps()[static_cast<size_t>(PowerUpId::Shield)].m_level, 0);
  EXPECT_EQ(next.powerUps()[static_cast<size_t>(PowerUpId::SpeedUp)].m_level, 1);
  EXPECT_EQ(next.coinSaverBonusLevel(), 1);
  // The Level3 pack is worth 15 diamonds.
  EXPECT_EQ(next.hardCurrency(), diamonds + 15);
  EXPECT_EQ(std::ranges::count(next.unlockablesItems().weapons, WeaponId::Sniper), 0);
}

TEST_F(CrateHelperTest, AnItemAtItsHighestLevelBecomesTheSmallestDiamondPack) {
  GameDatas& d = Load();
  // Levels count from 0, so the highest is one less than the number of levels.
  const int top =
      static_cast<int>(assets.powerUps[static_cast<size_t>(PowerUpId::FireRateUp)].levels.size()) - 1;
  d.UnlockPowerUp(static_cast<int>(PowerUpId::FireRateUp), top);
  const int upgradeTop =
      static_cast<int>(assets.upgrades[static_cast<size_t>(UpgradeId::HeartDrop)].levels.size()) - 1;
  d.UnlockUpgrade(static_cast<int>(UpgradeId::HeartDrop), upgradeTop);
  const int diamonds = d.hardCurrency();
  Crate crate = CrateHelper::GetTutorialCrate();
  // The tutorial crate already holds the maxed FireRateUp and a Level3 pack, so this upgrade
  // becomes entry 2.
  crate.rewardList.push_back({UnlockableKind::Upgrade, static_cast<int>(UpgradeId::HeartDrop)});
  CrateHelper::GrantRewards(crate, d, assets);
  EXPECT_EQ(d.powerUps()[static_cast<size_t>(PowerUpId::FireRateUp)].m_level, top);
  EXPECT_EQ(d.heartDropUpgradeLevel(), upgradeTop);
  const Reward smallest{UnlockableKind::HardCurrency, static_cast<int>(DiamondPackId::Level1)};
  // The replaced rewards are rewritten in place, keeping their positions, so the crate lists what
  // was really granted.
  EXPECT_EQ(crate.rewardList[0], smallest);
  EXPECT_EQ(crate.rewardList[2], smallest);
  // One diamond for FireRateUp, 15 for the crate's own pack and one for HeartDrop, 17 in all.
  EXPECT_EQ(d.hardCurrency(), diamonds + 1 + 15 + 1);
}

}  // namespace
}  // namespace UiFrameworkTest
