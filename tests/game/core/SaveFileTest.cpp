// The player data on a real save file: progress survives a restart, a bad file starts the player fresh,
// an older catalogue's file loads, and a failed write is retried by the next save.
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
