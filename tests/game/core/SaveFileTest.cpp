// The player data on a real save file: progress survives a restart, a bad file starts the player fresh
// (or from the backup), an older catalogue's file loads, a failed or cut write is retried by the next save
// and never mixes the progress of one save with the settings of another.
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "game/core/CloudDatasFile.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/game/core/SaveTestSupport.h"

namespace SaveTest {
namespace {

using Engine::DataFolder;
using Game::CloudDatasFile;
using namespace Game::Types;

class SavedProgress : public ::testing::Test {
 protected:
  SavedProgress() { config.BindCatalogue(&assets); }

  // One run of the game: a fresh store on the same folder, loaded.
  GameDatas& Launch() {
    datas.reset();
    file.emplace(data);
    datas.emplace(GameDatas::Services{&preferences, &*file, nullptr, nullptr, &config, &assets, "English"});
    datas->LoadDatas();
    return *datas;
  }
  [[nodiscard]] std::filesystem::path Saved() const { return folder.path() / "Quillmoor.sav"; }
  [[nodiscard]] static std::string Contents(const std::filesystem::path& path) {
    const auto bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
  }

  Game::GameAssets assets = GameCoreTest::AuthoredAssets();
  Game::GameConfig config = GameCoreTest::AuthoredConfig();
  GameCoreTest::TempFolder folder;
  DataFolder data{folder.path()};
  Engine::Preferences preferences{data};
  std::optional<CloudDatasFile> file;
  std::optional<GameDatas> datas;
};

TEST_F(SavedProgress, SurvivesQuittingAndRestarting) {
  GameDatas& first = Launch();
  first.setSoftCurrency(1234);
  first.setHardCurrency(2'000'000'000);
  first.UnlockWeapon(static_cast<std::int32_t>(WeaponId::Sniper));
  first.UnlockPowerUp(static_cast<std::int32_t>(PowerUpId::Shield), 1);
  first.UnlockUpgrade(static_cast<std::int32_t>(UpgradeId::CoinsDrop), 1);
  first.setLastDailyRewardTimestamp(4'000'000'000U);
  first.setFirstEnemyKilled(true);
  first.SaveDatas();
  ASSERT_FALSE(first.dirty());

  GameDatas& second = Launch();
  EXPECT_EQ(second.softCurrency(), 1234);
  EXPECT_EQ(second.hardCurrency(), 2'000'000'000);
  EXPECT_TRUE(second.weapons()[static_cast<std::size_t>(WeaponId::Sniper)].unlocked);
  EXPECT_EQ(std::count(second.unlockablesItems().weapons.begin(), second.unlockablesItems().weapons.end(),
                       WeaponId::Sniper),
            0);
  EXPECT_EQ(second.powerUps()[static_cast<std::size_t>(PowerUpId::Shield)].m_level, 1);
  EXPECT_EQ(second.coinDropUpgradeLevel(), 1);
  EXPECT_EQ(second.lastDailyRewardTimestamp(), 4'000'000'000U);
  EXPECT_TRUE(second.firstEnemyKilled());
  EXPECT_FALSE(second.dirty());
  second.SaveDatas();  // nothing changed: nothing written
  GameDatas& third = Launch();
  EXPECT_EQ(third.unlockedWeaponsCount(), second.unlockedWeaponsCount());
  EXPECT_EQ(third.unlockedPowerUpsCount(), second.unlockedPowerUpsCount());
}

TEST_F(SavedProgress, AZeroByteFileStartsThePlayerFreshAndIsKeptAside) {
  GameDatas& fresh = Launch();
  const auto defaultCharacters = fresh.unlockedCharacters();
  const auto defaultWeapons = fresh.unlockedWeapons();
  WriteBytes(Saved(), "");
  GameDatas& loaded = Launch();
  EXPECT_EQ(loaded.softCurrency(), 0);
  EXPECT_EQ(loaded.hardCurrency(), 0);
  EXPECT_EQ(loaded.unlockedCharacters(), defaultCharacters);
  EXPECT_EQ(loaded.unlockedWeapons(), defaultWeapons);
  for (const auto& upgrade : loaded.upgrades()) EXPECT_EQ(upgrade.m_level, 0);
  EXPECT_FALSE(std::filesystem::exists(Saved()));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "Quillmoor.sav.corrupt"));
}

TEST_F(SavedProgress, AFileOfASmallerCatalogueGainsTheMissingUpgrade) {
  std::filesystem::copy_file(Fixture("smaller.sav"), Saved());
  GameDatas& loaded = Launch();
  ASSERT_EQ(loaded.upgrades().size(), 6u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(loaded.upgrades()[i].m_level, 2) << i;
  EXPECT_EQ(loaded.upgrades()[5], (Items::Upgrade{UpgradeId::StartWithWeapon, 0}));
  EXPECT_EQ(loaded.hardCurrency(), 40);
}

TEST_F(SavedProgress, AFailedWriteLeavesTheStoreDirtyAndTheNextSaveWrites) {
  GameDatas& run = Launch();
  run.setSoftCurrency(10);
  run.SaveDatas();
  data.setFaultInjector([](DataFolder::ReplaceStep step) { return step == DataFolder::ReplaceStep::Sync; });
  run.setSoftCurrency(20);
  run.SaveDatas();
  EXPECT_TRUE(run.dirty());
  EXPECT_EQ(CloudDatasFile(data).LoadDatas()->softCurrency, 10);
  data.setFaultInjector(nullptr);
  run.SaveDatas();
  EXPECT_FALSE(run.dirty());
  EXPECT_EQ(CloudDatasFile(data).LoadDatas()->softCurrency, 20);
}

// The save writes three files in turn: the backup (a copy of the completed save), the save file, the
// preferences. Cut at each of them, the next launch finds the last completed save, coins and gauge from
// the same save (a gauge crate is neither lost nor given twice); the same run's next save completes it.
TEST_F(SavedProgress, ASaveCutAtAnyOfItsWritesLoadsTheLastCompletedSaveAndIsRetried) {
  const struct {
    int failingWrite;  // 1: the backup, 2: the save file, 3: the preferences, 0: none
    std::int32_t coins, gauge;
  } cases[] = {{1, 10, 1}, {2, 10, 1}, {3, 10, 1}, {0, 20, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failingWrite);
    std::filesystem::remove_all(folder.path());
    preferences.DeleteAll();
    GameDatas& run = Launch();
    run.setSoftCurrency(5);  // the first save has no completed one to back up
    run.SaveDatas();
    run.setSoftCurrency(10);
    run.setRewardBonusProgression(1);
    run.SaveDatas();
    int writes = 0;
    data.setFaultInjector([&writes, &c](DataFolder::ReplaceStep step) {
      return step == DataFolder::ReplaceStep::CreateTemp && ++writes == c.failingWrite;
    });
    run.setSoftCurrency(20);
    run.setRewardBonusProgression(2);
    run.SaveDatas();
    data.setFaultInjector(nullptr);
    EXPECT_EQ(run.dirty(), c.failingWrite != 0);

    preferences.Load();  // another launch reads what is on disk
    GameDatas& next = Launch();
    EXPECT_EQ(next.softCurrency(), c.coins);
    EXPECT_EQ(next.rewardBonusProgression(), c.gauge);
    EXPECT_EQ(next.saveGeneration(), c.failingWrite == 0 ? 3 : 2);
    next.setSoftCurrency(30);
    next.SaveDatas();
    preferences.Load();
    EXPECT_EQ(Launch().softCurrency(), 30);
    // The backup is the save completed before the last: never the one that was cut short.
    EXPECT_EQ(
        CloudDatasFile(data)
            .LoadDatas(CloudDatasFile::StampOf(std::string(Contents(folder.path() / "Quillmoor.sav.bak"))))
            ->softCurrency,
        c.coins);
  }
}

TEST_F(SavedProgress, AnUnreadableSaveFallsBackToTheBackupAndIsKeptAside) {
  GameDatas& run = Launch();
  for (std::int32_t coins : {10, 20}) {
    run.setSoftCurrency(coins);
    run.SaveDatas();
  }
  WriteBytes(Saved(), "not a save");
  EXPECT_EQ(Launch().softCurrency(), 10);
  EXPECT_EQ(Contents(folder.path() / "Quillmoor.sav.corrupt"), "not a save");
  datas->setSoftCurrency(15);
  datas->SaveDatas();
  EXPECT_EQ(Launch().softCurrency(), 15);
  EXPECT_EQ(CloudDatasFile(data).LoadDatas("")->softCurrency, 15);
}

TEST_F(SavedProgress, ResetDeletesTheBackupToo) {
  GameDatas& run = Launch();
  for (std::int32_t coins : {10, 20}) {
    run.setSoftCurrency(coins);
    run.SaveDatas();
  }
  ASSERT_TRUE(std::filesystem::exists(folder.path() / "Quillmoor.sav.bak"));
  run.ResetCloudDatas();
  EXPECT_FALSE(std::filesystem::exists(Saved()));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "Quillmoor.sav.bak"));
}

TEST_F(SavedProgress, StoredLevelsOutsideTheCatalogueAreBroughtIntoRange) {
  ASSERT_TRUE(CloudDatasFile(data).SaveDatas(LimitsRecord()));  // levels -1, INT_MAX, INT_MIN, ...
  GameDatas& loaded = Launch();
  for (const auto& owned : loaded.unlockedPowerUps()) {
    const auto id = static_cast<std::size_t>(owned.m_id);
    const auto highest = static_cast<std::int32_t>(assets.powerUps[id].levels.size()) - 1;
    EXPECT_GE(owned.m_level, 0) << id;
    EXPECT_LE(owned.m_level, highest) << id;
    EXPECT_EQ(loaded.powerUps()[id].m_level, owned.m_level) << id;
  }
  ASSERT_EQ(loaded.upgrades().size(), assets.upgrades.size());
  for (std::size_t i = 0; i < loaded.upgrades().size(); ++i) {
    EXPECT_GE(loaded.upgrades()[i].m_level, 0) << i;
    if (loaded.upgrades()[i].m_id == UpgradeId::StartWithWeapon) continue;  // never clamped from above
    EXPECT_LT(loaded.upgrades()[i].m_level, static_cast<std::int32_t>(assets.upgrades[i].levels.size())) << i;
  }
  EXPECT_EQ(loaded.softCurrency(), INT32_MAX);
  EXPECT_EQ(loaded.lastAppLaunchTimestamp(), UINT32_MAX);
  EXPECT_TRUE(loaded.dirty());  // so the next save writes the repaired levels
}

}  // namespace
}  // namespace SaveTest
