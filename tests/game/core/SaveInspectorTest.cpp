// `quillmoor save dump`: a save file as it is stored, in the layout the reference peer prints.
#include <sys/stat.h>

#include <sstream>

#include "game/core/SaveInspector.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/game/core/SaveTestSupport.h"

namespace SaveTest {
namespace {

using Game::SaveInspector;

// ordered_json keeps the keys in file order and compares them in that order, so an equality check
// against this value also fails when two members are swapped. The plain json type behind ReadJson
// sorts its keys and would hide that.
nlohmann::ordered_json ReadOrderedJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::ordered_json::parse(in);
}

TEST(SaveInspector, ReferenceFilesShowAsThePeerReadsThemInStoredOrder) {
  for (const std::string& name : kReferenceCases) {
    SCOPED_TRACE(name);
    const SaveInspector::Result result = SaveInspector::Inspect(ReadBytes(Fixture(name + ".sav")));
    ASSERT_TRUE(result.json.has_value()) << result.error;
    EXPECT_EQ(*result.json, ReadOrderedJson(Fixture(name + ".json")));
  }
}

TEST(SaveInspector, ShowsPropertyNamesEnumNamesNumbersAndNulls) {
  // The three stored characters cover the three ways an entry can show: a null stays in the list
  // as null, an id without an enum name appears as its number 42, and a known id appears as its
  // name.
  const auto json = *SaveInspector::Inspect(ReadBytes(Fixture("unusable.sav"))).json;
  const auto& characters = json["unlockedItems"]["unlockedCharacters"];
  ASSERT_EQ(characters.size(), 3u);
  EXPECT_TRUE(characters[0].is_null());
  EXPECT_EQ(characters[1]["m_id"], 42);  // no name
  EXPECT_EQ(characters[2]["m_id"], "Squid");
  EXPECT_EQ(characters[2]["unlocked"], true);
  EXPECT_TRUE(json["unlockedItems"].contains("unlockables"));
}

TEST(SaveInspector, DumpPrintsTheJsonOrTheErrorWithItsExitCode) {
  GameCoreTest::TempFolder folder;
  const auto good = Fixture("sparse.sav").string();
  std::ostringstream out, err;
  EXPECT_EQ(SaveInspector::Dump(good, out, err), 0);
  EXPECT_EQ(nlohmann::ordered_json::parse(out.str()), ReadOrderedJson(Fixture("sparse.json")));
  EXPECT_TRUE(err.str().empty());

  // The fixture has to hold more than 300 bytes, since the slice below takes the first 300 without
  // a check and must leave something out to count as a cut.
  const auto bytes = ReadBytes(Fixture("full.sav"));
  const struct {
    const char* what;
    std::string path;
    std::string contents;
  } bad[] = {
      {"truncated", (folder.path() / "cut.sav").string(), std::string(bytes.begin(), bytes.begin() + 300)},
      {"empty", (folder.path() / "empty.sav").string(), ""},
      {"missing", (folder.path() / "none.sav").string(), ""}};
  for (const auto& c : bad) {
    SCOPED_TRACE(c.what);
    // The missing case is never written, so Dump meets a path that does not exist, while the empty
    // case meets an existing file of zero bytes.
    if (std::string(c.what) != "missing") WriteBytes(c.path, c.contents);
    std::ostringstream badOut, badErr;
    EXPECT_EQ(SaveInspector::Dump(c.path, badOut, badErr), 2);
    EXPECT_TRUE(badOut.str().empty());
    // rfind with position 0 can match only at the very start, so this checks that the message
    // begins with the path and a colon.
    EXPECT_EQ(badErr.str().rfind(c.path + ": ", 0), 0u) << badErr.str();
    // The prefix takes two characters beyond the path and a newline takes a third, so a line
    // without any reason in it fails here.
    EXPECT_GT(badErr.str().size(), c.path.size() + 3);
  }
}

TEST(SaveInspector, DumpRefusesWhatIsNotARegularFileWithoutOpeningIt) {
  GameCoreTest::TempFolder folder;
  // A FIFO with no writer would block the open for good; a directory is refused the same way.
  const auto fifo = (folder.path() / "pipe.sav").string();
  // Without a successful mkfifo the path would not exist, and the loop would test a missing file
  // instead of a pipe.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, folder.path().string()}) {
    SCOPED_TRACE(path);
    std::ostringstream out, err;
    EXPECT_EQ(SaveInspector::Dump(path, out, err), 2);
    EXPECT_EQ(err.str(), path + ": not a regular file\n");
  }
}

}  // namespace
}  // namespace SaveTest
