/*
 * Exercises a data folder on the real file system, inside a temporary directory. Replacement goes
 * through a temporary file that is written, synced and renamed over the target, so a failure at
 * any of those steps must leave the old contents readable and nothing extra behind. The tests
 * check this by counting directory entries and by making chosen steps fail through an injected
 * callback. The rest covers name checks, bounded reads, set-aside copies, clean-up of leftovers
 * and the choice of the default root.
 */
#include "engine/platform/DataFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "tests/engine/platform/PlatformTestSupport.h"

namespace Engine {
namespace {

using ::testing::HasSubstr;
using Testing::ScopedEnv;
using Testing::TempFolder;

class DataFolderTest : public ::testing::Test {
 protected:
  TempFolder temp;
  // A subfolder that doesn't exist yet, so the first write has to create it. It also keeps
  // "../escape" within the temporary directory, where a leak can be seen.
  DataFolder folder{temp.path() / "data"};
};

TEST_F(DataFolderTest, ReplaceCreatesTheFolderAndLeavesNoTemporaryFile) {
  std::string error;
  ASSERT_TRUE(folder.ReplaceAtomically("prefs.json", "first", &error)) << error;
  ASSERT_TRUE(folder.ReplaceAtomically("prefs.json", "second", &error)) << error;
  EXPECT_EQ(folder.Read("prefs.json"), "second");
  // Only the target may remain; a forgotten temporary file would make the count 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.root()), {}), 1);
}

TEST_F(DataFolderTest, EveryFailedReplaceStepKeepsTheOldFileAndReportsIt) {
  using Step = DataFolder::ReplaceStep;
  for (const Step failing : {Step::CreateTemp, Step::Write, Step::Sync, Step::Rename}) {
    SCOPED_TRACE(static_cast<int>(failing));
    // The injector from the previous round is still installed and would make this preparing write
    // fail.
    folder.setFaultInjector(nullptr);
    ASSERT_TRUE(folder.ReplaceAtomically("Quillmoor.sav", "old contents"));
    // Returning true makes that step fail, so each round stops at a different point of the
    // replacement.
    folder.setFaultInjector([failing](Step step) { return step == failing; });
    std::string error;
    EXPECT_FALSE(folder.ReplaceAtomically("Quillmoor.sav", "new contents that never land", &error));
    EXPECT_THAT(error, HasSubstr("Quillmoor.sav"));
    EXPECT_EQ(folder.Read("Quillmoor.sav"), "old contents");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.root()), {}), 1)
        << "temporary file left";
  }
}

TEST_F(DataFolderTest, ARenameTheSystemRefusesIsReportedAndCleanedUp) {
  // A folder in the way of the target: rename(2) refuses to put a file over it.
  std::filesystem::create_directories(folder.root() / "blocked" / "child");
  std::string error;
  EXPECT_FALSE(folder.ReplaceAtomically("blocked", "data", &error));
  EXPECT_THAT(error, HasSubstr("blocked"));
  EXPECT_TRUE(std::filesystem::is_directory(folder.root() / "blocked" / "child"));
  // The one entry is the blocking folder itself, so the temporary file is gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.root()), {}), 1);
}

TEST_F(DataFolderTest, NamesThatLeaveTheFolderAreRefused) {
  // The explicit length of 5 keeps the embedded NUL and the x after it; without it the string
  // would end at "nul", an acceptable name.
  const std::vector<std::string> names{"", ".", "..", "../escape", "sub/file", std::string("nul\0x", 5)};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(folder.PathOf(name).has_value());
    std::string error;
    EXPECT_FALSE(folder.ReplaceAtomically(name, "x", &error));
    EXPECT_THAT(error, HasSubstr("invalid data file name"));
    EXPECT_FALSE(folder.Read(name).has_value());
    EXPECT_FALSE(folder.Delete(name));
  }
  // "../escape" taken from the data folder would land here, beside it.
  EXPECT_FALSE(temp.Has("escape"));
}

TEST_F(DataFolderTest, ReadIsBoundedAndReportsMissingFiles) {
  ASSERT_TRUE(folder.ReplaceAtomically("big", std::string(100, 'x')));
  std::string error;
  // The limit is inclusive: 100 bytes pass a limit of 100 and are refused at 99. An oversized file
  // gives no value, not a shortened one.
  EXPECT_EQ(folder.Read("big", &error, 100), std::string(100, 'x'));
  EXPECT_FALSE(folder.Read("big", &error, 99).has_value());
  EXPECT_THAT(error, HasSubstr("larger than 99 bytes"));
  EXPECT_FALSE(folder.Read("missing", &error).has_value());
  EXPECT_THAT(error, HasSubstr("missing"));
}

TEST_F(DataFolderTest, StreamsDeleteAppendAndExists) {
  {
    // The inner block closes the stream, which flushes it before the file is opened for reading.
    std::ofstream out = folder.Create("Quillmoor.sav");
    ASSERT_TRUE(out);
    out << "binary\0data";
  }
  EXPECT_TRUE(folder.Exists("Quillmoor.sav"));
  std::ifstream in = folder.Open("Quillmoor.sav");
  std::string word;
  in >> word;
  EXPECT_EQ(word, "binary");
  std::string error;
  EXPECT_TRUE(folder.Delete("Quillmoor.sav", &error)) << error;
  EXPECT_FALSE(folder.Exists("Quillmoor.sav"));
  EXPECT_TRUE(folder.Delete("Quillmoor.sav")) << "deleting a missing file is not an error";
  // A failed open shows as a stream that tests false.
  EXPECT_FALSE(folder.Open("Quillmoor.sav", &error));
  ASSERT_TRUE(folder.Append("log", "a\n"));
  ASSERT_TRUE(folder.Append("log", "b\n"));
  EXPECT_EQ(folder.Read("log"), "a\nb\n");
}

TEST_F(DataFolderTest, MoveAsideKeepsAFewNumberedOlderCopies) {
  const int copies = DataFolder::kMaxAsideCopies;
  // One round more than the number of copies kept, so that the oldest has to fall out.
  for (int bad = 1; bad <= copies + 1; ++bad) {
    ASSERT_TRUE(folder.ReplaceAtomically("prefs.json", "bad " + std::to_string(bad)));
    std::string error;
    ASSERT_TRUE(folder.MoveAside("prefs.json", ".corrupt", &error)) << error;
  }
  EXPECT_FALSE(folder.Exists("prefs.json"));
  EXPECT_EQ(folder.Read("prefs.json.corrupt"), "bad " + std::to_string(copies + 1));
  // Higher numbers are older. If three copies were kept, "bad 4" would be in .corrupt, "bad 3" in
  // .corrupt.1 and "bad 2" in .corrupt.2, with "bad 1" dropped.
  for (int older = 1; older < copies; ++older)
    EXPECT_EQ(folder.Read("prefs.json.corrupt." + std::to_string(older)),
              "bad " + std::to_string(copies + 1 - older));
  EXPECT_FALSE(folder.Exists("prefs.json.corrupt." + std::to_string(copies))) << "the oldest is dropped";
  std::string error;
  // The last round already moved prefs.json away, so there is no source. That has to be noticed
  // before the older copies are shifted, or a failed call would still push one out.
  EXPECT_FALSE(folder.MoveAside("prefs.json", ".corrupt", &error));
  EXPECT_EQ(folder.Read("prefs.json.corrupt"), "bad " + std::to_string(copies + 1))
      << "a failed move shifts nothing";
}

TEST_F(DataFolderTest, StaleTemporariesAreRemovedAndEverythingElseKept) {
  ASSERT_TRUE(folder.ReplaceAtomically("Quillmoor.sav", "saved"));
  // A leading dot alone doesn't mark a temporary file; the stale names below also have ".tmp-" and
  // a suffix after the target's name.
  ASSERT_TRUE(folder.ReplaceAtomically(".hidden-but-ours", "kept"));
  for (const char* stale : {".Quillmoor.sav.tmp-a1B2c3", ".preferences.json.tmp-XyZ123"})
    std::ofstream(folder.root() / stale) << "half a save";
  EXPECT_EQ(folder.RemoveStaleTemporaries(), 2);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.root()), {}), 2);
  EXPECT_EQ(folder.Read("Quillmoor.sav"), "saved");
  EXPECT_EQ(folder.RemoveStaleTemporaries(), 0);
  // A folder that doesn't exist has nothing to remove and counts as 0.
  EXPECT_EQ(DataFolder(temp.path() / "missing").RemoveStaleTemporaries(), 0);
}

TEST(DataFolderDefaultRoot, FollowsXdgDataHomeThenHome) {
  // Set for the whole test, so each fallback has a known result.
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(DataFolder::DefaultRoot(), "/xdg/data/quillmoor");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "relative/is/ignored");
    EXPECT_EQ(DataFolder::DefaultRoot(), "/home/player/.local/share/quillmoor");
  }
  // With the variable unset, the result is the same as for a relative path: the folder under HOME.
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(DataFolder::DefaultRoot(), "/home/player/.local/share/quillmoor");
}

TEST(DataFolderPersistent, TheStartUpSetterMovesTheGamesFolder) {
  // The persistent root is shared by the whole process, so it is copied here and put back at the
  // end; otherwise later tests would use the made-up path.
  const std::filesystem::path previous = DataFolder::Persistent().root();
  DataFolder::SetPersistentRoot("/chosen/by/flag");
  EXPECT_EQ(DataFolder::Persistent().root(), "/chosen/by/flag");
  DataFolder::SetPersistentRoot(previous);
}

}  // namespace
}  // namespace Engine
