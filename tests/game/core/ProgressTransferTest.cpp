// Progress export and import between the data folder and its "export" folder: a round trip restores both
// files; an import whose files are missing or do not pass the game's readers changes nothing anywhere.
#include "game/core/ProgressTransfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/core/CloudDatasFile.h"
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
    ASSERT_TRUE(CloudDatasFile(folder).SaveDatas(progress));
    ASSERT_TRUE(
        folder.ReplaceAtomically(kPreferences, R"({"TutorialDone": 1, "nick": ")" + nickname + "\"}"));
  }
  [[nodiscard]] static std::string Contents(const Engine::DataFolder& folder, std::string_view name) {
    return folder.Read(name).value_or("<missing>");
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
  EXPECT_EQ(Contents(data, kPreferences), R"({"TutorialDone": 1, "nick": "Quill"})");
  const auto restored = CloudDatasFile(data).LoadDatas();
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->softCurrency, 1234);
  EXPECT_EQ(restored->consecutiveDaysLaunches, 3);
}

TEST_F(ProgressTransferTest, ABadImportChangesNothingInEitherFolder) {
  StoreProgress(data, 1234, "Quill");
  std::string error;
  ASSERT_TRUE(transfer.Export(&error)) << error;
  StoreProgress(data, 77, "Current");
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
    EXPECT_EQ(CloudDatasFile(data).LoadDatas()->softCurrency, 77);
    EXPECT_EQ(Contents(data, kPreferences), R"({"TutorialDone": 1, "nick": "Current"})");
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
