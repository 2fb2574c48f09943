// Player data: first load, stored values as outside data, dirty tracking, unlocks and their side effects.
#include <algorithm>
#include <fstream>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Md5.h"
#include "engine/platform/Preferences.h"
#include "game/core/AudioMixerParameters.h"
#include "game/core/CloudDatasFile.h"
#include "game/ui/UISoftCurrencyUpdater.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/game/core/GameCoreTestSupport.h"

namespace GameCoreTest {
namespace {

using Game::GameDatas;
using Key = GameDatas::PlayerPrefKey;
using Game::Types::WeaponId;

// Runs GameDatas over a real preferences file in a temporary folder, the authored configuration
// and a save file kept in memory. A test first arranges what is stored or configured, then calls
// Load, then changes the store through its setters and saves. What reached the disk is checked
// through a second Preferences on the same folder, since the fixture's own copy would also show
// unsaved values. The store works on the fixture's members by pointer, so they are declared before
// it and outlive it.
class Datas : public ::testing::Test {
 protected:
  Datas() {
    // The assets are declared before the config, so they are already built here. A test may still
    // edit the config afterwards, as long as it does so before Load.
    config.BindCatalogue(&assets);
    (void)localization.LoadText("Key,English,French\nHELLO,Hello,Bonjour\n", "terms");
  }
  GameDatas& Make(std::string deviceLanguage = "English") {
    // Replacing the optional's value destroys the store made before, so a reference from an
    // earlier Make or Load must not be used after this. The save file pointer is read here, and
    // changing it later has no effect on a store already made.
    datas.emplace(
        GameDatas::Services{&preferences, saveFile, &localization, &mixer, &config, &assets, deviceLanguage});
    return *datas;
  }
  // Reads whatever the preferences object and the save file hold at this moment; it does not
  // reread preferences.json. Store, or preferences.Load(), has to come first when the file has
  // changed.
  GameDatas& Load(std::string deviceLanguage = "English") {
    Make(std::move(deviceLanguage)).LoadDatas();
    return *datas;
  }
  // Preferences as another run left them on disk.
  void Store(const std::string& json) {
    // The stream is a temporary, closed at the end of this statement, so the text is complete on
    // disk before the next line reads it.
    std::ofstream(folder.path() / "preferences.json") << json;
    preferences.Load();
  }
  // The folder starts empty, so the file exists only once something was written, by a save or by
  // Store.
  [[nodiscard]] bool PreferencesWritten() const {
    return std::filesystem::exists(folder.path() / "preferences.json");
  }

  Game::GameAssets assets = AuthoredAssets();
  Game::GameConfig config = AuthoredConfig();
  TempFolder folder;
  Engine::DataFolder data{folder.path()};
  Engine::Preferences preferences{data};
  Engine::Localization localization;
  Game::AudioMixerParameters mixer;
  MemorySaveFile save;
  // A pointer rather than the member itself, so that a test can put the real file in place of the
  // memory one before it calls Load.
  GameDatas::SaveFile* saveFile = &save;
  std::optional<GameDatas> datas;
};

TEST_F(Datas, FirstLoadOwnsExactlyTheConfiguredDefaults) {
  config.game.defaultUnlockedCharacters = {Game::Types::CharacterId::Cat};  // id 1 not among them
  GameDatas& d = Load();
  EXPECT_EQ(d.character(), 0);  // the stored default 1 is not owned
  ASSERT_EQ(d.unlockedCharactersCount(), 1);
  ASSERT_EQ(d.unlockedWeaponsCount(), 1);
  EXPECT_EQ(d.unlockedWeapons()[0].id(), WeaponId::Pistol);
  ASSERT_EQ(d.unlockedPowerUpsCount(), 2);
  // An owned power-up starts at level 0. In the full list, indexed by id, -1 marks one that is not
  // owned: id 1 is owned at level 0 and id 2 is locked.
  EXPECT_EQ(d.unlockedPowerUps()[1].m_level, 0);
  EXPECT_EQ(d.powerUps()[1].m_level, 0);
  EXPECT_EQ(d.powerUps()[2].m_level, -1);
  ASSERT_EQ(d.upgrades().size(), 6u);
  for (const auto& upgrade : d.upgrades()) EXPECT_EQ(upgrade.m_level, 0);
  // Owned items leave the pool of unlockables: the catalogue's twelve weapons less the one owned
  // give eleven.
  EXPECT_EQ(d.unlockablesItems().weapons.size(), 11u);  // every weapon but the Pistol
  EXPECT_EQ(d.unlockablesItems().powerUps.size(), 7u);
  EXPECT_EQ(d.unlockablesItems().diamondsPacks.size(), 3u);
  EXPECT_TRUE(d.characters()[0].unlocked);
  EXPECT_FALSE(d.characters()[1].unlocked);
}

TEST_F(Datas, SavesOnlyWhenDirty) {
  GameDatas& d = Load();  // default character 1 is owned in the authored defaults
  // Nothing changed since the load, so neither the save file nor the preferences file is written.
  d.SaveDatas();
  EXPECT_EQ(save.saves, 0);
  EXPECT_FALSE(PreferencesWritten());
  d.setSoftCurrency(40);
  d.SaveDatas();
  // The first of the two calls cleared the dirty state, so this one writes nothing and the count
  // below stays at one.
  d.SaveDatas();
  EXPECT_EQ(save.saves, 1);
  ASSERT_TRUE(PreferencesWritten());
  Engine::Preferences reread{data};
  reread.Load();
  // Only the coins changed, yet a save writes the whole set of settings, including those still at
  // their defaults.
  for (std::string_view key :
       {Key::Nickname, Key::Character, Key::Language, Key::SoundActive, Key::SfxVolume, Key::MusicVolume,
        Key::FixedSticks, Key::Mode, Key::Map, Key::TutorialDone, Key::RewardBonusProgression})
    EXPECT_TRUE(reread.HasKey(key)) << key;
  EXPECT_EQ(save.stored->softCurrency, 40);
}

TEST_F(Datas, AFailedWriteOfEitherHomeKeepsTheStoreDirtyUntilBothAreWrittenAndIsToldOncePerRun) {
  int told = 0;
  const Engine::Subscription listening = GameDatas::onSaveFailed.Subscribe([&told] { ++told; });
  GameDatas& d = Load();
  d.setNickname("fox");
  // Only the preferences go through this data folder, as the save file is in memory. The save file
  // therefore succeeds both times while the settings fail at the flush to disk.
  data.setFaultInjector(
      [](Engine::DataFolder::ReplaceStep step) { return step == Engine::DataFolder::ReplaceStep::Sync; });
  d.SaveDatas();
  d.SaveDatas();
  // The store stays dirty as long as one home fails, so the retry writes the save file again too.
  // The second failure belongs to the same run and is not told again.
  EXPECT_EQ(save.saves, 2);
  EXPECT_TRUE(d.dirty());
  EXPECT_EQ(told, 1);
  data.setFaultInjector({});
  d.SaveDatas();
  EXPECT_FALSE(d.dirty());
  Engine::Preferences reread{data};
  reread.Load();
  EXPECT_EQ(reread.GetString(Key::Nickname), "fox");
  // Fails every step, after a save that worked in between. That success ended the first run of
  // failures, so this one is told anew.
  data.setFaultInjector([](Engine::DataFolder::ReplaceStep) { return true; });
  d.setNickname("owl");
  d.SaveDatas();
  EXPECT_EQ(told, 2) << "a new run of failures after a save that worked";
}

// A full disk or a read-only folder, one write step at a time: the backup's, the save file's or the
// settings' write fails at its creation, writing, flush or rename. The player is told, the progress stays
// dirty, a start from the folder finds the completed save before it, coins and gauge alike, and the next
// save point writes it all.
TEST_F(Datas, AFailedStepOfAnyWriteOfASaveLosesNothingSavedAndTheNextSavePointWritesIt) {
  using Step = Engine::DataFolder::ReplaceStep;
  Game::CloudDatasFile file{data};
  // Must come before Load, which hands the pointer to the store. With the real file, all the
  // writes of a save pass through the same data folder and can be made to fail.
  saveFile = &file;
  int told = 0;
  const Engine::Subscription listening = GameDatas::onSaveFailed.Subscribe([&told] { ++told; });
  // Stands for the next start of the game: new preferences, save file and store, built only from
  // what is on disk. It shares nothing of the unsaved progress held by the store under test.
  const auto loadedFromDisk = [this] {
    Engine::Preferences stored{data};
    stored.Load();
    Game::CloudDatasFile storedFile{data};
    GameDatas next(
        GameDatas::Services{&stored, &storedFile, &localization, &mixer, &config, &assets, "English"});
    next.LoadDatas();
    return std::pair{next.softCurrency(), next.rewardBonusProgression()};
  };
  GameDatas& d = Load();
  std::int32_t saved = 10;
  d.setSoftCurrency(saved);
  d.setRewardBonusProgression(saved);
  d.SaveDatas();
  // A completed save has to exist before the first fault, as every failed save below must fall
  // back to it.
  ASSERT_EQ(loadedFromDisk(), std::pair(saved, saved));
  // Four steps times three writes make twelve cases. Each ends with one more coin saved, so the
  // next case starts from a new completed save.
  for (const Step step : {Step::CreateTemp, Step::Write, Step::Sync, Step::Rename}) {
    for (const int failing : {1, 2, 3}) {  // the backup, the save file, the settings
      SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(step) << " of write " << failing);
      told = 0;
      d.setSoftCurrency(saved + 1);
      d.setRewardBonusProgression(saved + 1);
      int writes = 0;
      // Each write begins by creating its temporary file, so counting those tells which write is
      // under way. For the rename of write 2, the count reaches 2 at the second creation and the
      // fault then fires at that write's rename.
      data.setFaultInjector([&writes, step, failing](Step at) {
        if (at == Step::CreateTemp) ++writes;
        return at == step && writes == failing;
      });
      d.SaveDatas();
      data.setFaultInjector({});
      EXPECT_EQ(told, 1);
      EXPECT_TRUE(d.dirty());
      // When the third write fails, the new save file is already in place, but the settings on
      // disk still name the one before it. With 10 saved and 11 attempted, a start must load 10
      // for both values, never a mix.
      EXPECT_EQ(loadedFromDisk(), std::pair(saved, saved));
      // The same store saves again without any new change: the dirty state alone must carry the
      // progress through.
      d.SaveDatas();
      EXPECT_FALSE(d.dirty());
      ++saved;
      EXPECT_EQ(loadedFromDisk(), std::pair(saved, saved));
    }
  }
}

// A setting stored and written on its own (the sticks' size from the settings panel) is not lost when
// that write fails: the next save point writes it, even with no progress to save.
TEST_F(Datas, ASettingWhoseOwnWriteFailedIsWrittenAtTheNextSavePoint) {
  int told = 0;
  const Engine::Subscription listening = GameDatas::onSaveFailed.Subscribe([&told] { ++told; });
  GameDatas& d = Load();
  // Set on the preferences directly, so the store sees no change of its own and has no progress to
  // save.
  preferences.SetFloat("StickSize", 0.75f);
  data.setFaultInjector([](Engine::DataFolder::ReplaceStep) { return true; });
  EXPECT_FALSE(preferences.Save());
  // The store is not dirty, but the preferences still hold an unwritten value, so the save point
  // tries them again.
  d.SaveDatas();
  EXPECT_EQ(told, 1) << "the save point's retry failed too";
  data.setFaultInjector({});
  d.SaveDatas();
  Engine::Preferences reread{data};
  reread.Load();
  EXPECT_FLOAT_EQ(reread.GetFloat("StickSize"), 0.75f);
  EXPECT_FALSE(preferences.unsaved());
  // An unchanged modification time shows that the last call did not touch the file.
  const auto written = std::filesystem::last_write_time(folder.path() / "preferences.json");
  d.SaveDatas();
  EXPECT_EQ(std::filesystem::last_write_time(folder.path() / "preferences.json"), written)
      << "nothing left to write";
}

TEST_F(Datas, SettingTutorialDoneWritesAtOnce) {
  GameDatas& d = Load();
  // No SaveDatas follows: the setter itself completes a save, of the save file and the settings
  // alike.
  d.setTutorialDone(true);
  EXPECT_EQ(save.saves, 1);
  EXPECT_TRUE(save.stored->firstRewardDone);
  Engine::Preferences reread{data};
  reread.Load();
  EXPECT_EQ(reread.GetInt(Key::TutorialDone), 1);
}

TEST_F(Datas, StoredValuesTheGameCannotUseFallBackAndAreRepaired) {
  // One preferences file as text, and the check on the value the store must use instead of the bad
  // one.
  struct Case {
    std::string stored;
    std::function<void(const GameDatas&)> check;
  };
  const std::vector<Case> cases = {
      {R"({"jbjhbk93085blhb36kb364764": -3})", [](const GameDatas& d) { EXPECT_EQ(d.character(), 1); }},
      {R"({"jbjhbk93085blhb36kb364764": 40})", [](const GameDatas& d) { EXPECT_EQ(d.character(), 1); }},
      {R"({"tdd4381fvst3824h6yh77": 7})", [](const GameDatas& d) { EXPECT_EQ(d.mode(), 0); }},
      {R"({"1dquos082hv4em170izwfl0": -1})", [](const GameDatas& d) { EXPECT_EQ(d.map(), 0); }},
      {R"({"1dquos082hv4em170izwfl0": 2})", [](const GameDatas& d) { EXPECT_EQ(d.map(), 0); }},
      {R"({"iB345lknj5435nmnbjlbl3": 5})",
       [](const GameDatas& d) { EXPECT_EQ(d.language(), Game::Types::Language::English); }},
      {R"({"494923fyfma5872pt4roepcn": 3.5})",
       [](const GameDatas& d) { EXPECT_FLOAT_EQ(d.musicVolume(), 1.0f); }},
      {R"({"29ievze9270663xire606ni": -0.5})",
       [](const GameDatas& d) { EXPECT_FLOAT_EQ(d.sfxVolume(), 1.0f); }},
      // A value of no usable kind falls back alone: the tutorial stays done and the nickname stays.
      {R"({"TutorialDone": 1, "kb457hfj343jbj3535l2": "fox", "tdd4381fvst3824h6yh77": true})",
       [](const GameDatas& d) {
         EXPECT_TRUE(d.tutorialDone());
         EXPECT_EQ(d.nickname(), "fox");
         EXPECT_EQ(d.mode(), 0);
       }},
  };
  for (const auto& c : cases) {
    Store(c.stored);
    GameDatas& d = Load();
    c.check(d);
    // The repaired value differs from the one on disk, so the store must be dirty for the next
    // save to write it.
    EXPECT_TRUE(d.dirty()) << c.stored;
  }
}

TEST_F(Datas, StoredSettingsAreReadAndBooleansAreAnyNonZeroInt) {
  Store(R"({"jbjhbk93085blhb36kb364764": 0, "lfK54qslp1217yjeq928": 0, "49saew8806gymg0032oxerr": 7,
           "TutorialDone": 2, "0blgb75890ozwtum62867zlsw": 1200, "iB345lknj5435nmnbjlbl3": 1})");
  GameDatas& d = Load();
  EXPECT_EQ(d.character(), 0);
  EXPECT_FALSE(d.soundActive());
  EXPECT_TRUE(d.fixedSticks());
  EXPECT_TRUE(d.tutorialDone());
  EXPECT_EQ(d.rewardBonusProgression(), 1200);
  EXPECT_EQ(localization.currentLanguage(), "French");
  // Sound stored as off reaches the mixer during the load, as -80 on the overall volume.
  EXPECT_EQ(mixer.GetFloat("Volume"), -80.0f);
  // Every stored value was usable, so there is nothing to repair; the 7 and the 2 are accepted as
  // true without being rewritten.
  EXPECT_FALSE(d.dirty());
}

// Each arena chosen is the one the next run finds, as the number it is stored by.
TEST_F(Datas, TheChosenArenaIsStoredAndReadBack) {
  using Game::Types::MapId;
  // ArenaB comes first, so that going back to ArenaA is a change from what is stored.
  for (const MapId map : {MapId::ArenaB, MapId::ArenaA}) {
    Load().setMap(static_cast<std::int32_t>(map));
    datas->SaveDatas();
    Engine::Preferences reread{data};
    reread.Load();
    // The fallback of -1 is no arena, so a missing key cannot pass for arena 0.
    EXPECT_EQ(reread.GetInt(Key::Map, -1), static_cast<std::int32_t>(map));
    // Brings the fixture's preferences back to what is on disk, so the next store reads the file
    // and not values left in memory.
    preferences.Load();
    GameDatas& next = Load();
    EXPECT_EQ(next.map(), static_cast<std::int32_t>(map));
    EXPECT_FALSE(next.dirty());
  }
}

TEST_F(Datas, WithNoStoredLanguageTheDeviceLanguageIsUsedWhenTheGameHasIt) {
  // The terms loaded by the fixture have only English and French columns, so German ends at
  // English.
  for (const auto& [device, expected] : std::vector<std::pair<std::string, std::string>>{
           {"French", "French"}, {"English", "English"}, {"German", "English"}, {"", "English"}}) {
    GameDatas& d = Load(device);
    EXPECT_EQ(Engine::EnumToString(d.language()), expected) << device;
    EXPECT_EQ(localization.currentLanguage(), expected) << device;
  }
}

TEST_F(Datas, PowerUpUnlocksAppendOnceThenRaiseTheLevel) {
  GameDatas& d = Load();
  const auto owned = d.unlockedPowerUpsCount();
  d.UnlockPowerUp(4, 0);
  // The power-up is already owned, so this raises its level in both lists and adds no second
  // entry.
  d.UnlockPowerUp(4, 1);
  EXPECT_EQ(d.unlockedPowerUpsCount(), owned + 1);
  EXPECT_EQ(d.unlockedPowerUps().back().m_level, 1);
  EXPECT_EQ(d.powerUps()[4].m_level, 1);
  d.UnlockPowerUp(4, 3);  // the highest of four levels
  const auto& pool = d.unlockablesItems().powerUps;
  EXPECT_EQ(std::ranges::count(pool, Game::Types::PowerUpId::PickupMultiplier), 0);
  // Weapon 0 is the Pistol, owned from the start, and 7 is unlocked twice. Only the first unlock
  // of 7 adds an entry, which makes two.
  d.UnlockWeapon(0);
  d.UnlockWeapon(7);
  d.UnlockWeapon(7);
  EXPECT_EQ(d.unlockedWeaponsCount(), 2);
  EXPECT_EQ(std::ranges::count(d.unlockablesItems().weapons, WeaponId::Gatling), 0);
}

TEST_F(Datas, SavedProgressFromASmallerCatalogueOrWithBadEntriesLoads) {
  GameDatas::CloudDatas stored;
  stored.softCurrency = 12;
  stored.unlockedItems.emplace();
  // One upgrade fewer than the six of the catalogue; the missing one is filled in at level 0.
  for (int i = 0; i < 5; ++i)
    stored.unlockedItems->unlockedUpgrades.push_back({static_cast<Game::Types::UpgradeId>(i), 0});
  stored.unlockedItems->unlockedUpgrades[0].m_level = 99;  // clamped to the highest level
  // The id lies beyond the catalogue's twelve weapons, so the entry must be dropped without
  // spoiling the rest of the save.
  stored.unlockedItems->unlockedWeapons.push_back({static_cast<WeaponId>(40), true});
  save.stored = stored;
  GameDatas& d = Load();
  ASSERT_EQ(d.upgrades().size(), 6u);
  EXPECT_EQ(d.upgrades()[5].m_level, 0);
  EXPECT_EQ(d.chestCapacityUpgradeLevel(), 5);
  EXPECT_EQ(d.unlockedWeaponsCount(), 1);
  EXPECT_EQ(d.softCurrency(), 12);
}

TEST_F(Datas, NegativeStoredCountersAreRepairedToZeroWithALogLine) {
  GameDatas::CloudDatas stored;
  stored.softCurrency = -2147483629;  // what a wrapped credit used to save
  stored.hardCurrency = 40;
  stored.consecutiveDaysLaunches = -1;
  save.stored = stored;
  // Has to exist before Load, as the repair is logged while the progress is read.
  Engine::Testing::LogCapture log;
  GameDatas& d = Load();
  EXPECT_EQ(d.softCurrency(), 0);
  EXPECT_EQ(d.hardCurrency(), 40);
  EXPECT_EQ(d.consecutiveDaysLaunches(), 0);
  EXPECT_TRUE(d.dirty());
  const auto lines = log.lines();
  // Exactly one line must name the field and its bad value: a silent repair fails here, and so
  // does a repeated one.
  EXPECT_EQ(std::ranges::count_if(lines,
                                  [](const std::string& line) {
                                    return line.find("softCurrency -2147483629") != std::string::npos;
                                  }),
            1);
  d.SaveDatas();
  EXPECT_EQ(save.stored->softCurrency, 0);
}

TEST_F(Datas, UpgradesStoredOutOfIdOrderKeepTheirLevels) {
  GameDatas::CloudDatas stored;
  stored.unlockedItems.emplace();
  // Id 5 alone has level 1. If levels were taken by position, that 1 would land on upgrade 0
  // instead.
  for (int id : {5, 3, 1, 0, 2, 4})
    stored.unlockedItems->unlockedUpgrades.push_back(
        {static_cast<Game::Types::UpgradeId>(id), id == 5 ? 1 : 2});
  save.stored = stored;
  GameDatas& d = Load();
  ASSERT_EQ(d.upgrades().size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(static_cast<std::size_t>(d.upgrades()[i].id()), i);
    EXPECT_EQ(d.upgrades()[i].m_level, i == 5 ? 1 : 2) << i;
  }
  EXPECT_TRUE(d.startWithWeaponBonus());
  d.SaveDatas();  // the rebuilt order is what the next save writes
  EXPECT_EQ(save.stored->unlockedItems->unlockedUpgrades, d.upgrades());
}

TEST_F(Datas, VolumesMapToDecibels) {
  GameDatas& d = Load();
  // Above the cut-off the values fit a straight line, 24 * (volume - 1): 0.5 gives -12 and 0.01
  // gives -23.76. At 0.005 the line is left and the mixer gets -80.
  d.setMusicVolume(0.005f);
  EXPECT_EQ(mixer.GetFloat("MusicVolume"), -80.0f);
  d.setMusicVolume(0.01f);
  EXPECT_NEAR(*mixer.GetFloat("MusicVolume"), -23.76f, 1e-4);
  d.setSfxVolume(0.5f);
  EXPECT_FLOAT_EQ(*mixer.GetFloat("SFXVolume"), -12.0f);
}

TEST_F(Datas, NicknameMatchingTheConfiguredDigestGrantsCurrencies) {
  // The config holds only the digest of the nickname. It is set before Load, and the comparison is
  // case-sensitive, as "feather" has another digest.
  config.game.nicknameRewardDigest = Engine::Md5::HexDigest("Feather");
  GameDatas& d = Load();
  using Counter = Game::UI::UISoftCurrencyUpdater;
  d.setNickname("feather");
  EXPECT_EQ(d.softCurrency(), 0);
  d.setNickname("Feather");
  EXPECT_EQ(d.softCurrency(), 1000000);
  EXPECT_EQ(d.hardCurrency(), 1000000);
  EXPECT_EQ(Counter::state().lastDisplayedValue, 0);  // the counters count the reward
  EXPECT_EQ(Counter::state().toDisplayValue, 1000000);
}

TEST_F(Datas, ResetStartsTheProgressAgainAndDeletesTheFile) {
  GameDatas& d = Load();
  d.setSoftCurrency(50);
  d.UnlockWeapon(3);
  d.ResetCloudDatas();
  EXPECT_EQ(save.resets, 1);
  EXPECT_EQ(d.softCurrency(), 0);
  EXPECT_EQ(d.unlockedWeaponsCount(), 1);
  // The file is gone, but the fresh progress still has to be written by the next save.
  EXPECT_TRUE(d.dirty());
}

// The settings go back to their defaults at once (the mixer hears them), except the language: the device's
// one, not English, for a French player who had chosen English.
TEST_F(Datas, ResetSettingsKeepTheDeviceLanguageAndReachTheMixer) {
  GameDatas& d = Load("French");
  // The stored choice now differs from the device's language, so the reset can be seen to follow
  // the device and not keep the choice.
  d.setLanguage(Game::Types::Language::English);
  d.setSoundActive(false);
  d.setMusicVolume(0.2f);
  d.setNickname("Foxy");
  d.ResetPlayerPrefs();
  EXPECT_EQ(d.language(), Game::Types::Language::French);
  EXPECT_EQ(localization.currentLanguage(), "French");
  EXPECT_TRUE(d.soundActive());
  EXPECT_FLOAT_EQ(d.musicVolume(), 1.0f);
  // With sound on again the overall volume is 0 decibels, where off gives -80.
  EXPECT_EQ(mixer.GetFloat("Volume"), 0.0f);
  EXPECT_EQ(mixer.GetFloat("MusicVolume"), GameDatas::VolumeToDecibels(1.0f));
  EXPECT_TRUE(d.nickname().empty());
  EXPECT_TRUE(d.dirty());
}

}  // namespace
}  // namespace GameCoreTest
