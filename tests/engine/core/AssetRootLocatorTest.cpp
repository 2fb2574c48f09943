/*
 * Runs the asset root search over a table of folder layouts, each built in its own temporary
 * folder. A row says which places hold a project.json and which starting points are known; the
 * loop builds that layout, calls Locate and compares the kind of place found and the number of
 * places tried. The count matters as much as the result, because it shows where the search
 * stopped. Rows share no state, so new ones can be added in any order.
 */
#include "engine/core/AssetRootLocator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/platform/PlatformTestSupport.h"

namespace Engine {
namespace {

using Source = AssetRootLocator::Source;

// One game laid out every way it can be found, each place an assets folder only when a row says so:
//   given/                 what --assets-dir names
//   usr/bin/               the executable's folder; usr/share/quillmoor/ beside it when installed
//   usr/assets/            the build tree's assets as seen from usr/bin (../assets)
//   prefix/share/quillmoor the install prefix's
struct Row {
  const char* name;
  bool commandLineGiven;
  std::vector<std::string> folders;  // the places that hold project.json
  // When false, the executable's folder is passed as an empty path and both places relative to it
  // drop out, which is why that row tries one place and not three.
  bool executableKnown;
  std::optional<Source> expected;
  // Counts the places looked at, including the one that matched.
  std::size_t placesTried;
};

TEST(AssetRootLocatorTest, TriesTheCommandLineThenBesideTheExecutableThenThePrefix) {
  const std::vector<Row> rows{
      {"the command line wins",
       true,
       {"given", "usr/share/quillmoor", "prefix/share/quillmoor"},
       true,
       Source::CommandLine,
       1},
      {"a bad command line is not passed over", true, {"usr/share/quillmoor"}, true, std::nullopt, 1},
      {"installed beside the executable",
       false,
       {"usr/share/quillmoor", "usr/assets", "prefix/share/quillmoor"},
       true,
       Source::Installed,
       1},
      {"the build tree", false, {"usr/assets", "prefix/share/quillmoor"}, true, Source::BuildTree, 2},
      {"the install prefix", false, {"prefix/share/quillmoor"}, true, Source::InstallPrefix, 3},
      {"the prefix when the executable is unknown",
       false,
       {"usr/share/quillmoor", "prefix/share/quillmoor"},
       false,
       Source::InstallPrefix,
       1},
      {"nowhere", false, {}, true, std::nullopt, 3},
  };
  // A failed ASSERT ends the whole test, not just the row, so the rows after it do not run; the
  // trace names the row at fault.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Testing::TempFolder temp;
    const auto& root = temp.path();
    // All folders exist in each row, so a match is decided by project.json and not by the folder
    // being there.
    for (const char* folder :
         {"given", "usr/bin", "usr/share/quillmoor", "usr/assets", "prefix/share/quillmoor"})
      std::filesystem::create_directories(root / folder);
    for (const std::string& folder : row.folders) std::ofstream(root / folder / "project.json") << "{}";

    const AssetRootLocator::Places places{
        .commandLine = row.commandLineGiven ? root / "given" : std::filesystem::path(),
        .executableFolder = row.executableKnown ? root / "usr/bin" : std::filesystem::path(),
        .installedRelative = "../share/quillmoor",
        .buildTreeRelative = "../assets",
        .installPrefix = root / "prefix/share/quillmoor",
    };
    // Filled by Locate in the order it looks.
    std::vector<std::filesystem::path> tried;
    const auto found = AssetRootLocator::Locate(places, &tried);
    EXPECT_EQ(tried.size(), row.placesTried);
    ASSERT_EQ(found.has_value(), row.expected.has_value());
    // Rows that expect nothing end here; the checks below need a result.
    if (!found) continue;
    EXPECT_EQ(found->source, *row.expected);
    // The search stops at its first match. In "the build tree" row the installed place is tried
    // and fails, then usr/assets matches, giving two tries with usr/assets last.
    EXPECT_EQ(found->root, tried.back());
    EXPECT_TRUE(std::filesystem::is_regular_file(found->root / "project.json"));
    EXPECT_EQ(found->root, found->root.lexically_normal()) << "the log line shows a plain path";
  }
}

}  // namespace
}  // namespace Engine
