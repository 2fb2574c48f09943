/*
 * Loads small CSV term tables into Localization and checks lookup, language switching, reloading
 * and rejection. The header row names the languages, and each later row gives a key and its text
 * per language. Translate reads the column of the current language and falls back to the key
 * itself. A load either replaces the whole table or leaves the previous one in use, and LogCapture
 * counts the log lines that problems cause.
 */
#include "engine/platform/Localization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/AssetDatabase.h"
#include "tests/engine/platform/PlatformTestSupport.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::LogCapture;

// Covers the awkward rows: a key that is also a language name, a blank line, a quoted cell
// spanning two lines, and a term with an empty French cell.
constexpr std::string_view kTerms =
    "Key,English,French\n"
    "CRATE_TAP,Tap!,Touchez !\n"
    "English,English,Anglais\n"
    "\n"
    "TUTO_WELCOME,\"Welcome, fighter.\nMove with the left stick.\",\"Bienvenue, combattant.\"\n"
    "ONLY_ENGLISH,Only here,\n";

TEST(Localization, TranslatesInTheCurrentLanguageAndSwitches) {
  Localization terms;
  ASSERT_TRUE(terms.LoadText(kTerms, "terms.csv"));
  EXPECT_THAT(terms.languages(), ElementsAre("English", "French"));
  EXPECT_EQ(terms.currentLanguage(), "English");
  EXPECT_EQ(terms.Translate("TUTO_WELCOME"), "Welcome, fighter.\nMove with the left stick.");
  int changes = 0;
  const Subscription subscription = terms.onLanguageChanged.Subscribe([&] { ++changes; });
  EXPECT_TRUE(terms.SetCurrentLanguage("French"));
  EXPECT_EQ(terms.Translate("CRATE_TAP"), "Touchez !");
  EXPECT_EQ(terms.Translate("English"), "Anglais");
  // Choosing the language already in use succeeds but announces nothing, and the unknown one below
  // is refused and leaves French in place. That is why the count ends at 1 after three calls.
  EXPECT_TRUE(terms.SetCurrentLanguage("French"));
  EXPECT_FALSE(terms.SetCurrentLanguage("German"));
  EXPECT_EQ(terms.currentLanguage(), "French");
  EXPECT_EQ(changes, 1) << "only a real change is announced";
}

TEST(Localization, AMissingTermAnswersItsKeyAndIsLoggedOnce) {
  Localization terms;
  ASSERT_TRUE(terms.LoadText(kTerms, "terms.csv"));
  LogCapture log;
  EXPECT_EQ(terms.Translate("NO_SUCH_TERM"), "NO_SUCH_TERM");
  EXPECT_EQ(terms.Translate("NO_SUCH_TERM"), "NO_SUCH_TERM");
  EXPECT_EQ(terms.Translate("ONLY_ENGLISH"), "Only here");
  ASSERT_TRUE(terms.SetCurrentLanguage("French"));
  EXPECT_EQ(terms.Translate("ONLY_ENGLISH"), "ONLY_ENGLISH") << "an empty cell is an untranslated term";
  EXPECT_EQ(terms.Translate("ONLY_ENGLISH"), "ONLY_ENGLISH");
  // Four lookups missed, two for each key, yet each key is logged once. The English lookup of
  // ONLY_ENGLISH found its text and adds no line.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_THAT(log.lines()[0], HasSubstr("NO_SUCH_TERM"));
  EXPECT_THAT(log.lines()[1], HasSubstr("ONLY_ENGLISH"));
}

TEST(Localization, ReloadKeepsTheCurrentLanguageWhenItStillExists) {
  Localization terms;
  ASSERT_TRUE(terms.LoadText(kTerms, "terms.csv"));
  ASSERT_TRUE(terms.SetCurrentLanguage("French"));
  ASSERT_TRUE(terms.LoadText("Key,English,French\nA,a,b\n", "v2.csv"));
  EXPECT_EQ(terms.currentLanguage(), "French");
  int changes = 0;
  const Subscription subscription = terms.onLanguageChanged.Subscribe([&] { ++changes; });
  // French is gone from this table, so the current language moves to the one it does have, and
  // that counts as a change. The subscription was made after the earlier reload, so only this load
  // is counted.
  ASSERT_TRUE(terms.LoadText("Key,Spanish\nA,c\n", "v3.csv"));
  EXPECT_EQ(terms.currentLanguage(), "Spanish");
  EXPECT_EQ(changes, 1);
}

TEST(Localization, BadFilesAreRejectedWholeWithTheirLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "needs a header row"},
      {"Key\nA\n", "needs a header row"},
      {"Key,English\nA,a,extra\n", "terms.csv: line 2: 3 fields, the header has 2"},
      {"Key,English\nA,a\n\nA,again\n", "line 4: term 'A' repeats line 2"},
      {"Key,English\n,orphan\n", "line 2: empty term key"},
      {"Key,English\nA,\"open\n", "line 2: quoted field never closed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Localization terms;
    // A good table is loaded first, so that the end of the loop can show it survived the failed
    // load.
    ASSERT_TRUE(terms.LoadText("Key,English\nKEPT,kept\n", "good.csv"));
    LogCapture log;
    std::string error;
    EXPECT_FALSE(terms.LoadText(c.text, "terms.csv", &error));
    EXPECT_THAT(error, HasSubstr(c.error));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(terms.Translate("KEPT"), "kept") << "a failed load keeps the previous table";
  }
}

TEST(Localization, LoadFileReportsAMissingFile) {
  Localization terms;
  std::string error;
  LogCapture log;
  EXPECT_FALSE(terms.LoadFile("/nonexistent/terms.csv", &error));
  EXPECT_THAT(error, HasSubstr("/nonexistent/terms.csv"));
}

TEST(Localization, TheShippedTermsFileLoadsWhenPresent) {
  const auto path = AssetDatabase::Get().root() / Localization::kDefaultFile;
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no " << path << " in this tree yet";
  Localization terms;
  std::string error;
  ASSERT_TRUE(terms.LoadFile(path, &error)) << error;
  EXPECT_THAT(terms.languages(), ElementsAre("English", "French"));
}

}  // namespace
}  // namespace Engine
