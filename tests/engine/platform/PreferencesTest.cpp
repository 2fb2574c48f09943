/*
 * Checks Preferences, a store of string, int and float values saved as JSON in a DataFolder.
 * Changes stay in memory until Save, and a second Preferences on the same folder shows what really
 * reached the disk. Loading treats faults by size: one unusable value costs only its own key,
 * while a file that cannot be read as a JSON object is moved aside and leaves the store empty.
 * Each such fault produces exactly one log line.
 */
#include "engine/platform/Preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "tests/engine/platform/PlatformTestSupport.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::LogCapture;
using Testing::TempFolder;

class PreferencesTest : public ::testing::Test {
 protected:
  // The order matters: folder is built from temp.path(), so temp has to be declared, and therefore
  // constructed, first.
  TempFolder temp;
  DataFolder folder{temp.path()};
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossASaveAndLoad) {
  Preferences prefs(folder);
  prefs.SetString("kb457hfj343jbj3535l2", "Renard \xC3\xA9t\xC3\xA9");
  prefs.SetInt("TutorialDone", 1);
  prefs.SetInt("min", std::numeric_limits<std::int32_t>::min());
  prefs.SetFloat("29ievze9270663xire606ni", 1.0f);
  // 0.1f has no exact binary form, so the exact comparison after loading holds only if enough
  // digits are written to restore the same float.
  prefs.SetFloat("494923fyfma5872pt4roepcn", 0.1f);
  ASSERT_TRUE(prefs.Save());

  Preferences loaded(folder);
  ASSERT_TRUE(loaded.Load());
  EXPECT_EQ(loaded.GetString("kb457hfj343jbj3535l2"), "Renard \xC3\xA9t\xC3\xA9");
  EXPECT_EQ(loaded.GetInt("TutorialDone"), 1);
  EXPECT_EQ(loaded.GetInt("min"), std::numeric_limits<std::int32_t>::min());
  // A whole float must come back as a float, not an int.
  EXPECT_EQ(loaded.GetFloat("29ievze9270663xire606ni", -1.0f), 1.0f);
  // Kinds are not converted: asking for an int under a float's key gives the fallback, even though
  // the value is whole.
  EXPECT_EQ(loaded.GetInt("29ievze9270663xire606ni", -7), -7);
  EXPECT_EQ(loaded.GetFloat("494923fyfma5872pt4roepcn"), 0.1f);
  EXPECT_EQ(loaded.entries(), prefs.entries());
}

TEST_F(PreferencesTest, MissingOrOtherKindAnswersTheFallback) {
  Preferences prefs(folder);
  prefs.SetString("name", "fox");
  EXPECT_EQ(prefs.GetInt("name", 5), 5);
  EXPECT_EQ(prefs.GetFloat("absent", 0.25f), 0.25f);
  EXPECT_EQ(prefs.GetString("absent", "default"), "default");
  EXPECT_TRUE(prefs.HasKey("name"));
  prefs.DeleteKey("name");
  // Deleting a key that does not exist is harmless.
  prefs.DeleteKey("never there");
  EXPECT_FALSE(prefs.HasKey("name"));
  prefs.SetInt("a", 1);
  prefs.SetFloat("b", std::numeric_limits<float>::quiet_NaN());
  EXPECT_FALSE(prefs.HasKey("b")) << "JSON cannot hold NaN";
  prefs.DeleteAll();
  EXPECT_TRUE(prefs.entries().empty());
}

TEST_F(PreferencesTest, NoFileMeansDefaultsWithoutComplaint) {
  LogCapture log;
  Preferences prefs(folder);
  // A missing file counts as a successful load with no entries, as on a first start.
  EXPECT_TRUE(prefs.Load());
  EXPECT_TRUE(prefs.entries().empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(PreferencesTest, OneUnusableValueDropsOnlyItsKeyWithOneLogLine) {
  // The first four are kinds the store has no type for. The two integers lie one past each end of
  // the 32-bit range, and 1e39 is above the largest float, about 3.4e38.
  const char* unusable[] = {"true", "null", "[1, 2]", "{\"x\": 1}", "2147483648", "-2147483649", "1e39"};
  for (const char* value : unusable) {
    SCOPED_TRACE(value);
    // The bad value sits between two good ones, so entries on both sides of it have to survive.
    const std::string text =
        std::string(R"({"TutorialDone": 1, "odd": )") + value + R"(, "kb457hfj343jbj3535l2": "fox"})";
    temp.Write("preferences.json", text);
    LogCapture log;
    Preferences prefs(folder);
    EXPECT_TRUE(prefs.Load());
    EXPECT_EQ(prefs.GetInt("TutorialDone"), 1);
    EXPECT_EQ(prefs.GetString("kb457hfj343jbj3535l2"), "fox");
    EXPECT_FALSE(prefs.HasKey("odd"));
    EXPECT_THAT(prefs.droppedKeys(), ElementsAre("odd"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], HasSubstr((temp.path() / "preferences.json").string()));
    EXPECT_THAT(log.lines()[0], HasSubstr("'odd'"));
    EXPECT_THAT(temp.Names(), ElementsAre("preferences.json")) << "a usable file is not kept aside";
  }
  // A later clean load forgets the dropped keys.
  temp.Write("preferences.json", "{}");
  Preferences prefs(folder);
  prefs.SetInt("stale", 1);
  (void)prefs.Load();
  EXPECT_TRUE(prefs.droppedKeys().empty());
}

TEST_F(PreferencesTest, AFileThatIsNotAJsonObjectIsKeptAsideWithOneLogLine) {
  // The array is valid JSON but not an object. In the last case the byte C3 opens a two-byte UTF-8
  // sequence that the closing quote breaks off.
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"{\"a\": 1", "parse error"},
      {"", "parse error"},
      {"[1, 2]", "not an object"},
      {"{\"bad\": \"\xC3\"}", "UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    temp.Write("preferences.json", c.text);
    LogCapture log;
    Preferences prefs(folder);
    // Set before loading to show that a failed load also clears values already in memory.
    prefs.SetInt("stale", 1);
    EXPECT_FALSE(prefs.Load());
    EXPECT_TRUE(prefs.entries().empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], HasSubstr((temp.path() / "preferences.json").string()));
    EXPECT_THAT(log.lines()[0], HasSubstr(c.reason));
    EXPECT_FALSE(temp.Has("preferences.json"));
    EXPECT_EQ(temp.ReadFile("preferences.json.corrupt"), c.text);
  }
  // The defaults then save cleanly next to the kept copy.
  Preferences prefs(folder);
  prefs.SetInt("TutorialDone", 0);
  ASSERT_TRUE(prefs.Save());
  // Four faults in a row: the newest three copies are kept.
  EXPECT_THAT(temp.Names(), ElementsAre("preferences.json", "preferences.json.corrupt",
                                        "preferences.json.corrupt.1", "preferences.json.corrupt.2"));
  // The newest copy carries no number and older ones shift up: the UTF-8 case is in .corrupt, the
  // array before it in .corrupt.1 and the second case in .corrupt.2, while the first has been
  // dropped.
  EXPECT_EQ(temp.ReadFile("preferences.json.corrupt.1"), "[1, 2]");
}

TEST_F(PreferencesTest, AFailedSaveKeepsThePreviousSettings) {
  Preferences prefs(folder);
  prefs.SetInt("character", 3);
  ASSERT_TRUE(prefs.Save());
  // Makes the sync step of the file replacement fail, so Save gives up before the new contents
  // take the old file's place. The reload below therefore still finds 3, not 9.
  folder.setFaultInjector([](DataFolder::ReplaceStep step) { return step == DataFolder::ReplaceStep::Sync; });
  prefs.SetInt("character", 9);
  LogCapture log;
  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(log.lines().size(), 1u);
  Preferences reloaded(folder);
  ASSERT_TRUE(reloaded.Load());
  EXPECT_EQ(reloaded.GetInt("character"), 3);
}

TEST(PreferencesFormat, InvalidUtf8SetByTheGameStillSaves) {
  // Neither byte can occur in valid UTF-8, so Serialize has to replace them for its output to
  // parse again. The test does not fix what the name turns into.
  Preferences::Entries entries{{"nick", std::string("\xFF\xFE")}};
  const std::string text = Preferences::Serialize(entries);
  std::string error;
  EXPECT_TRUE(Preferences::Parse(text, &error).has_value()) << error;
}

}  // namespace
}  // namespace Engine
