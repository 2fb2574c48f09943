// Progress export and import between the data folder and its "export" folder: a round trip restores both
// files; an import whose files are missing or do not pass the game's readers changes nothing anywhere.
#include "game/core/ProgressTransfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Preferences.h"
#include "game/core/CloudDatasFile.h"
#include "game/core/GameDatas.h"
#include "tests/engine/platform/PlatformTestSupport.h"

namespace GameCoreTest {
namespace {

using Game::CloudDatasFile;
using Game::ProgressTransfer;
constexpr const char* kPreferences = "preferences.json";

class ProgressTransferTest : public ::testing::Test {
 protected:
  void StoreProgress(const Engine::DataFolder& folder, std::int32_t coins,
                     const std::string& nickname) const {
    Game::GameDatas::CloudDatas progress;
    progress.softCurrency = coins;
    progress.consecutiveDaysLaunches = 3;
    const auto stamp = CloudDatasFile(folder).SaveDatas(progress, CommittedStamp(folder));
    ASSERT_TRUE(stamp);
    // As the game completes a save: the settings follow, naming the save file by its stamp.
    ASSERT_TRUE(folder.ReplaceAtomically(
        kPreferences,
        R"({"SaveStamp": ")" + *stamp + R"(", "TutorialDone": 1, "nick": ")" + nickname + "\"}"));
  }
  [[nodiscard]] static std::string Contents(const Engine::DataFolder& folder, std::string_view name) {
    return folder.Read(name).value_or("<missing>");
  }
  [[nodiscard]] static std::string CommittedStamp(const Engine::DataFolder& folder) {
    Engine::Preferences preferences{folder, kPreferences};
    preferences.Load();
    return preferences.GetString(Game::GameDatas::kSaveStampKey);
  }
  // What the game loads at its next start: the save the settings name.
  [[nodiscard]] std::int32_t LoadedCoins() const {
    const auto loaded = CloudDatasFile(data).LoadDatas(CommittedStamp(data));
    return loaded ? loaded->softCurrency : -1;
  }

  Engine::Testing::TempFolder temp;
  Engine::DataFolder data{temp.path()};
  ProgressTransfer transfer{data, kPreferences};
};

TEST_F(ProgressTransferTest, ExportThenImportRestoresTheProgressAndSettings) {
  StoreProgress(data, 1234, "Quill");
  std::string error;
  ASSERT_TRUE(transfer.Export(&error)) << error;
  const std::string exportedSave = Contents(data, CloudDatasFile::kFileName);
  EXPECT_EQ(Contents(transfer.exportFolder(), CloudDatasFile::kFileName), exportedSave);
  EXPECT_EQ(transfer.exportFolder().root(), temp.path() / "export");

  StoreProgress(data, 5, "Later");  // played on after the export
  ASSERT_TRUE(transfer.Import(&error)) << error;
  EXPECT_EQ(Contents(data, CloudDatasFile::kFileName), exportedSave);
  Engine::Preferences imported{data, kPreferences};
  imported.Load();
  EXPECT_EQ(imported.GetString("nick"), "Quill");
  EXPECT_EQ(imported.GetInt("TutorialDone"), 1);
  const auto restored = CloudDatasFile(data).LoadDatas(CommittedStamp(data));
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->softCurrency, 1234);
  EXPECT_EQ(restored->consecutiveDaysLaunches, 3);
}

// An import is one save: killed between its two files, the next start loads the progress from before it
// (not the imported settings with the old progress), and the import can simply be made again.
TEST_F(ProgressTransferTest, AnImportCutBetweenItsTwoFilesLoadsAsTheProgressBeforeIt) {
  StoreProgress(data, 1234, "Quill");
  std::string error;
  ASSERT_TRUE(transfer.Export(&error)) << error;
  const std::string importedSave = Contents(data, CloudDatasFile::kFileName);
  StoreProgress(data, 77, "Current");
  StoreProgress(data, 78, "Current");  // the completed save the import replaces is not the first one
  const std::string settingsBefore = Contents(data, kPreferences);
  // Every write after the imported save file is in place fails, as if the process had died there.
  data.setFaultInjector([this, &importedSave](Engine::DataFolder::ReplaceStep step) {
    return step == Engine::DataFolder::ReplaceStep::CreateTemp &&
           Contents(data, CloudDatasFile::kFileName) == importedSave;
  });
  EXPECT_FALSE(transfer.Import(&error));
  data.setFaultInjector(nullptr);
  EXPECT_EQ(Contents(data, CloudDatasFile::kFileName), importedSave) << "the save file is written first";
  EXPECT_EQ(Contents(data, kPreferences), settingsBefore);
  EXPECT_EQ(LoadedCoins(), 78);

  ASSERT_TRUE(transfer.Import(&error)) << error;
  EXPECT_EQ(LoadedCoins(), 1234);
  EXPECT_EQ(CloudDatasFile(data).LoadDatas()->softCurrency, 1234);
}

// Settings exported beside another save than the exported one (the export was made while a save was cut
// short) would make the next start take the backup instead: the imported settings name the imported save.
TEST_F(ProgressTransferTest, TheImportedSettingsNameTheImportedSave) {
  StoreProgress(data, 1234, "Quill");
  std::string error;
  ASSERT_TRUE(transfer.Export(&error)) << error;
  ASSERT_TRUE(
      transfer.exportFolder().ReplaceAtomically(kPreferences, R"({"SaveStamp": "0123", "nick": "Q"})"));
  StoreProgress(data, 77, "Current");
  ASSERT_TRUE(transfer.Import(&error)) << error;
  EXPECT_EQ(LoadedCoins(), 1234);
}

TEST_F(ProgressTransferTest, ABadImportChangesNothingInEitherFolder) {
  StoreProgress(data, 1234, "Quill");
  std::string error;
  ASSERT_TRUE(transfer.Export(&error)) << error;
  StoreProgress(data, 77, "Current");
  const std::string settings = Contents(data, kPreferences);
  const Engine::DataFolder& exported = transfer.exportFolder();
  const std::string goodSave = Contents(exported, CloudDatasFile::kFileName);
  const struct {
    const char* what;
    std::string save;         // empty: no file
    std::string preferences;  // empty: no file
  } cases[] = {
      {"no save file", "", R"({"TutorialDone": 1})"},
      {"no preferences", goodSave, ""},
      {"a save cut short", goodSave.substr(0, goodSave.size() / 2), R"({"TutorialDone": 1})"},
      {"not a save at all", "Quillmoor progress, honest", R"({"TutorialDone": 1})"},
      {"preferences that are not a JSON object", goodSave, R"(["TutorialDone", 1])"},
      {"preferences that are not JSON", goodSave, R"({"TutorialDone": )"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [name, contents] : {std::pair{std::string(CloudDatasFile::kFileName), c.save},
                                         std::pair{std::string(kPreferences), c.preferences}}) {
      if (contents.empty())
        ASSERT_TRUE(exported.Delete(name));
      else
        ASSERT_TRUE(exported.ReplaceAtomically(name, contents));
    }
    const auto before = temp.Names();
    EXPECT_FALSE(transfer.Import(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(LoadedCoins(), 77);
    EXPECT_EQ(Contents(data, kPreferences), settings);
    EXPECT_EQ(temp.Names(), before) << "nothing moved aside or left behind";
    EXPECT_EQ(Contents(exported, CloudDatasFile::kFileName), c.save.empty() ? "<missing>" : c.save);
  }
}

TEST_F(ProgressTransferTest, NothingSavedYetExportsNothing) {
  std::string error;
  EXPECT_FALSE(transfer.Export(&error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "export"));
  EXPECT_FALSE(transfer.Import(&error)) << "and there is nothing to import";
}

}  // namespace
}  // namespace GameCoreTest
