/*
 * Checks culture lookup, number grouping, device language and upper-casing against fixed expected
 * strings. Lookup by language name searches the English names of the specific cultures in list
 * order, and the culture found then formats the numbers. The device language comes from
 * environment variables, which are overridden for the length of a scope, so the results don't
 * depend on the machine's own locale settings.
 */
#include "engine/platform/Culture.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/engine/platform/PlatformTestSupport.h"

namespace Engine {
namespace {

using Testing::ScopedEnv;

// The reference points into the culture list, which must outlive its use. An unknown id throws, so
// a mistyped one fails the test instead of comparing against some other culture.
const Culture& ById(const std::string& id) {
  for (const Culture& culture : Culture::SpecificCultures())
    if (culture.id() == id) return culture;
  throw std::runtime_error("no culture " + id);
}

TEST(Culture, SpecificCulturesHaveRegionsAndEnglishNames) {
  const auto& cultures = Culture::SpecificCultures();
  // A loose lower bound, so the test doesn't depend on the exact number of cultures available.
  ASSERT_GT(cultures.size(), 100u);
  EXPECT_EQ(ById("fr_FR").englishName(), "French (France)");
  EXPECT_EQ(ById("en_US").englishName(), "English (United States)");
  for (const Culture& culture : cultures) {
    EXPECT_NE(culture.id().find('_'), std::string::npos) << culture.id() << " has no region";
  }
}

TEST(Culture, LookupByLanguageNameTakesTheFirstCultureInOrder) {
  for (const char* language : {"French", "English"}) {
    SCOPED_TRACE(language);
    const auto found = Culture::FindByLanguageName(language);
    ASSERT_TRUE(found.has_value());
    EXPECT_NE(found->englishName().find(language), std::string::npos);
    // Walks the list up to the culture found: an earlier one whose English name holds the word
    // would mean the lookup skipped a match.
    for (const Culture& culture : Culture::SpecificCultures()) {
      if (culture.id() == found->id()) break;
      EXPECT_EQ(culture.englishName().find(language), std::string::npos) << culture.id() << " comes first";
    }
  }
  EXPECT_FALSE(Culture::FindByLanguageName("Klingon").has_value());
  EXPECT_FALSE(Culture::FindByLanguageName("french").has_value()) << "the match is case-sensitive";
}

TEST(Culture, FormatsN0WithTheCulturesGroupSeparators) {
  // Named copies, because the table below holds references to its cultures.
  const Culture english = *Culture::FindByLanguageName("English");
  const Culture french = *Culture::FindByLanguageName("French");
  // French groups with U+202F, a narrow no-break space, written as the bytes E2 80 AF. Those
  // literals are split after the escape because a hex escape would otherwise swallow the digits
  // that follow.
  const struct {
    const Culture& culture;
    std::int64_t value;
    std::string text;
  } cases[] = {
      {english, 0, "0"},
      {english, 999, "999"},
      {english, 1000, "1,000"},
      {english, 1234567, "1,234,567"},
      {english, -1234, "-1,234"},
      {french, 1000000,
       "1\xE2\x80\xAF"
       "000\xE2\x80\xAF"
       "000"},
      {french, 250, "250"},
      {ById("fr_FR"), 1234,
       "1\xE2\x80\xAF"
       "234"},
      {ById("de_DE"), 1234567, "1.234.567"},
      {ById("es_ES"), 1234, "1.234"},  // grouped even where the locale would wait for five digits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.culture.id() + " " + std::to_string(c.value));
    EXPECT_EQ(c.culture.FormatN0(c.value), c.text);
  }
}

TEST(Culture, InvariantFallbackGroupsWithCommas) {
  const Culture invariant = Culture::Invariant();
  EXPECT_TRUE(invariant.isInvariant());
  EXPECT_EQ(invariant.FormatN0(1000000), "1,000,000");
  // The smallest value has no positive counterpart in 64 signed bits, so formatting by plain
  // negation would overflow.
  EXPECT_EQ(invariant.FormatN0(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
}

// The encoding and the @ modifier are ignored. The C and POSIX locales, an empty name and an
// unknown language all give an empty string, not an error.
TEST(Culture, LanguageOfPosixLocaleNames) {
  const struct {
    const char* locale;
    const char* language;
  } cases[] = {
      {"fr_FR.UTF-8", "French"},
      {"fr", "French"},
      {"en_GB.UTF-8", "English"},
      {"de_DE.ISO-8859-1@euro", "German"},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"", ""},
      {"qq_ZZ", ""},
      {".UTF-8", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(Culture::LanguageOfLocaleName(c.locale), c.language);
  }
}

TEST(Culture, DeviceLanguageFollowsLcAllThenLcMessagesThenLang) {
  // Set but empty counts as not set; otherwise it would hide LANG.
  ScopedEnv all("LC_ALL", "");
  ScopedEnv messages("LC_MESSAGES", nullptr);
  ScopedEnv lang("LANG", "fr_FR.UTF-8");
  EXPECT_EQ(Culture::DeviceLanguage(), "French");
  {
    ScopedEnv overriding("LC_MESSAGES", "de_AT.UTF-8");
    EXPECT_EQ(Culture::DeviceLanguage(), "German");
    // Added while LC_MESSAGES still says German, which shows that LC_ALL wins over it.
    ScopedEnv first("LC_ALL", "en_US.UTF-8");
    EXPECT_EQ(Culture::DeviceLanguage(), "English");
  }
  // The inner overrides ended with their block, so no variable names a language any more.
  ScopedEnv none("LANG", nullptr);
  EXPECT_EQ(Culture::DeviceLanguage(), "");
}

// Full mapping can change the number of letters: the single ß becomes SS. Characters without case,
// such as digits and punctuation, pass through unchanged.
TEST(Culture, ToUpperKeepsAccentsAndFollowsFullCaseMapping) {
  const struct {
    const char* text;
    const char* upper;
  } cases[] = {
      {"élodie", "ÉLODIE"},           {"Zoë à l'œuvre", "ZOË À L'ŒUVRE"},
      {"straße", "STRASSE"},          {"çà et là, ñ", "ÇÀ ET LÀ, Ñ"},
      {"istanbul", "ISTANBUL"},  // not the Turkish dotted capital, whatever the device language
      {"ALREADY 123", "ALREADY 123"}, {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Culture::ToUpper(c.text), c.upper);
  }
}

}  // namespace
}  // namespace Engine
