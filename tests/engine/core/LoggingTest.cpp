/*
 * Checks that each start of the log keeps the previous log under a second name and that logging
 * survives a file that cannot be opened. One test runs the rotation alone on prepared folders and
 * compares their contents before and after. The others start the real logger in a temporary
 * folder, log through spdlog and read the files back. The default logger is shared by the whole
 * process, so the fixture sends it back to standard error after each test.
 */
#include "engine/core/Logging.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/platform/PlatformTestSupport.h"

namespace Engine {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Testing::TempFolder;

class LoggingTest : public ::testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so the logger has left its file by the time
  // temp goes away.
  void TearDown() override { LogToStandardError(); }
  TempFolder temp;
};

TEST_F(LoggingTest, RotationKeepsOnlyThePreviousFile) {
  struct Row {
    const char* name;
    std::vector<std::pair<std::string, std::string>> before;
    std::vector<std::string> after;
    std::string previous;  // quillmoor.log.1 afterwards
  };
  const std::vector<Row> rows{
      {"first run", {}, {}, ""},
      {"second run", {{"quillmoor.log", "run 1"}}, {"quillmoor.log.1"}, "run 1"},
      {"later run", {{"quillmoor.log", "run 2"}, {"quillmoor.log.1", "run 1"}}, {"quillmoor.log.1"}, "run 2"},
      {"the last file was lost", {{"quillmoor.log.1", "run 1"}}, {"quillmoor.log.1"}, "run 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row gets its own folder, so files left by one case cannot turn up in the names of the
    // next.
    TempFolder folder;
    for (const auto& [name, contents] : row.before) folder.Write(name, contents);
    std::string error;
    ASSERT_TRUE(RotateLogFile(folder.path() / "quillmoor.log", &error)) << error;
    // Rotation only moves files: quillmoor.log itself must be gone, and in the "later run" row
    // "run 2" takes the place of "run 1" in quillmoor.log.1.
    EXPECT_EQ(folder.Names(), row.after);
    if (!row.previous.empty()) {
      EXPECT_EQ(folder.ReadFile("quillmoor.log.1"), row.previous);
    }
  }
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(LoggingTest, EachStartWritesAFreshFileAndKeepsTheLastOne) {
  const auto folder = temp.path() / "data";  // not made yet: the first start makes it
  ASSERT_TRUE(StartLogFile(folder / "quillmoor.log"));
  spdlog::info("first run line");
  // A second start in the same process plays the next run, so the first file has to be released
  // and rotated while the program goes on.
  ASSERT_TRUE(StartLogFile(folder / "quillmoor.log"));
  spdlog::info("second run line");
  spdlog::debug("below the level");

  // The logger still has the file open here, so the line is found only if it has been flushed
  // already.
  const std::string current = ReadAll(folder / "quillmoor.log");
  EXPECT_THAT(current, HasSubstr("[info] second run line"));
  EXPECT_THAT(current, Not(HasSubstr("first run line")));
  EXPECT_THAT(current, Not(HasSubstr("below the level")));
  EXPECT_THAT(ReadAll(folder / "quillmoor.log.1"), HasSubstr("[info] first run line"));
}

TEST_F(LoggingTest, AFileThatCannotBeWrittenLeavesStandardErrorOnly) {
  // A plain file takes the name the log's folder would need, so the folder cannot be made and the
  // start has to fail.
  temp.Write("data", "a file where the folder should be");
  EXPECT_FALSE(StartLogFile(temp.path() / "data" / "quillmoor.log"));
  ASSERT_NE(spdlog::default_logger(), nullptr);
  EXPECT_EQ(spdlog::default_logger()->sinks().size(), 1u);
  spdlog::info("still logged");
}

}  // namespace
}  // namespace Engine
