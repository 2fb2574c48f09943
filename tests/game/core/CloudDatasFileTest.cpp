// Quillmoor.sav in the data folder: where it lives, what an unreadable file becomes, and what a failed
// write leaves behind.
#include <gmock/gmock.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "engine/platform/DataFolder.h"
#include "engine/serialization/nrbf/Writer.h"
#include "game/core/CloudDatasFile.h"
#include "game/core/CloudDatasGraph.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/game/core/SaveTestSupport.h"

namespace SaveTest {
namespace {

using Engine::DataFolder;
using Game::CloudDatasFile;

// Gives each test an empty folder with a save file object over it. The file names are spelled out
// rather than taken from CloudDatasFile, so renaming the file on disk fails these tests.
class SaveFileOnDisk : public ::testing::Test {
 protected:
  [[nodiscard]] std::filesystem::path Saved() const { return folder.path() / "Quillmoor.sav"; }
  [[nodiscard]] std::filesystem::path Quarantined() const { return folder.path() / "Quillmoor.sav.corrupt"; }
  [[nodiscard]] std::string Contents(const std::filesystem::path& path) const {
    const auto bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
  }
  // Sorted, because directory iteration has no fixed order and the tests compare whole lists.
  [[nodiscard]] std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Order matters: data is built from the folder's path and file from data, and they are destroyed
  // in reverse.
  GameCoreTest::TempFolder folder;
  DataFolder data{folder.path()};
  CloudDatasFile file{data};
};

TEST_F(SaveFileOnDisk, LivesInTheDataFolder) {
  EXPECT_EQ(file.path(), folder.path().string() + "/Quillmoor.sav");
}

// Looking for a save must not create anything in the folder either.
TEST_F(SaveFileOnDisk, NoFileLoadsNoRecord) {
  EXPECT_FALSE(file.LoadDatas().has_value());
  EXPECT_TRUE(Files().empty());
}

// Checks both directions apart: the bytes on disk are exactly what Serialize gives, and loading
// them gives an equal record. The file list shows that a first save leaves no temporary or backup
// beside it.
TEST_F(SaveFileOnDisk, ASavedRecordLoadsBackFromTheWrittenBytes) {
  const GameDatas::CloudDatas record = LimitsRecord();
  ASSERT_TRUE(file.SaveDatas(record));
  EXPECT_EQ(Contents(Saved()), CloudDatasFile::Serialize(record));
  const auto loaded = file.LoadDatas();
  ASSERT_TRUE(loaded.has_value());
  ExpectSameStored(*loaded, record);
  EXPECT_EQ(Files(), std::vector<std::string>{"Quillmoor.sav"});
}

// A refused save is moved, not deleted: it takes the .corrupt name with its bytes unchanged, and
// the copy that had that name moves on to .corrupt.1.
TEST_F(SaveFileOnDisk, UnreadableFilesAreMovedAsideKeepingTheOlderCopyNumbered) {
  const std::string full = Contents(Fixture("full.sav"));
  Engine::Nrbf::Document otherRoot = Game::CloudDatasGraph::ToDocument({});
  // The stream itself stays well formed and only the root's class name differs, so this case gets
  // past the reader and has to be refused by the mapping.
  otherRoot.classObject(otherRoot.root).className = "Game.GameDatas+PlayerPrefDatas";
  const auto otherBytes = Engine::Nrbf::Writer::Write(otherRoot);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"zero bytes", ""},
      {"truncated", full.substr(0, full.size() / 2)},
      {"one byte short", full.substr(0, full.size() - 1)},
      {"not a stream", "QUILLMOOR SAVE v1\n"},
      {"another root class", std::string(otherBytes.begin(), otherBytes.end())},
      {"larger than a save can be", std::string(CloudDatasFile::kMaxFileBytes + 1, '\0')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case puts back an older quarantined copy first, so the name is already taken when the
    // bad save is moved.
    WriteBytes(Quarantined(), "an older quarantined save");
    WriteBytes(Saved(), c.bytes);
    EXPECT_FALSE(file.LoadDatas().has_value());
    EXPECT_FALSE(std::filesystem::exists(Saved()));
    EXPECT_EQ(Contents(Quarantined()), c.bytes);
    EXPECT_EQ(Contents(folder.path() / "Quillmoor.sav.corrupt.1"), "an older quarantined save");
  }
}

// Makes the replacement fail at one step at a time, from creating the temporary to the rename.
// After each failure the old file must be byte for byte the same and still load.
TEST_F(SaveFileOnDisk, AFailedWriteKeepsThePreviousSaveAndSaysSo) {
  GameDatas::CloudDatas first;
  first.softCurrency = 100;
  ASSERT_TRUE(file.SaveDatas(first));
  const std::string before = Contents(Saved());
  for (const auto step : {DataFolder::ReplaceStep::CreateTemp, DataFolder::ReplaceStep::Write,
                          DataFolder::ReplaceStep::Sync, DataFolder::ReplaceStep::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    // Captures step by value, since the injector stays installed in data after this pass of the
    // loop ends.
    data.setFaultInjector([step](DataFolder::ReplaceStep at) { return at == step; });
    GameDatas::CloudDatas second = LimitsRecord();
    EXPECT_FALSE(file.SaveDatas(second));
    EXPECT_EQ(Contents(Saved()), before);
    EXPECT_EQ(Files(), std::vector<std::string>{"Quillmoor.sav"});  // no half-written temporary left
    // Asserted before the next line dereferences a second load, which also shows that loading
    // leaves the save in place.
    ASSERT_TRUE(file.LoadDatas().has_value());
    EXPECT_EQ(file.LoadDatas()->softCurrency, 100);
  }
}

// A load and three failed saves may log one line between them, and the first save that works logs
// the second. The sink keeps 64 lines, far more than expected, so repeated reports would show up
// in the count.
TEST_F(SaveFileOnDisk, AFolderInTheSavesPlaceIsReportedOnceAndLeftAloneUntilSavingWorksAgain) {
  auto log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
  const auto previous = spdlog::default_logger();
  spdlog::set_default_logger(std::make_shared<spdlog::logger>("test", log));
  // Message text only, without time or level.
  spdlog::set_pattern("%v");
  std::filesystem::create_directory(Saved());
  EXPECT_FALSE(file.LoadDatas().has_value());
  GameDatas::CloudDatas record = LimitsRecord();
  for (int attempt = 0; attempt < 3; ++attempt) EXPECT_FALSE(file.SaveDatas(record));
  EXPECT_TRUE(std::filesystem::is_directory(Saved())) << "not ours to move";
  // The directory is still empty, which std::filesystem::remove needs; with something inside it
  // would throw.
  std::filesystem::remove(Saved());
  EXPECT_TRUE(file.SaveDatas(record));
  // The old logger goes back before the first ASSERT, which would return from the test at once and
  // leave the test logger installed.
  spdlog::set_default_logger(previous);

  const std::vector<std::string> lines = log->last_formatted();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], ::testing::HasSubstr("kept in memory until a save succeeds: " + file.path() +
                                             " is not a file"));
  EXPECT_THAT(lines[1], ::testing::HasSubstr("progress saved again"));
  ExpectSameStored(*file.LoadDatas(), record);
}

// The first Reset runs with no file there and must do no harm; the second has one to delete.
TEST_F(SaveFileOnDisk, ResetDeletesTheFileIfThereIsOne) {
  file.Reset();
  ASSERT_TRUE(file.SaveDatas({}));
  file.Reset();
  EXPECT_TRUE(Files().empty());
}

}  // namespace
}  // namespace SaveTest
