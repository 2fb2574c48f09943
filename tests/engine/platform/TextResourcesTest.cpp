/*
 * Runs text loading against files written into a temporary folder. A name is checked first, then
 * mapped to a .txt file in the folder, and a failure comes back as an empty optional with its
 * reason in the error string.
 */
#include "engine/platform/TextResources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/AssetDatabase.h"

#include "tests/engine/platform/PlatformTestSupport.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(TextResources, LinesSplitAtEveryLineFeedWithoutTrimming) {
  Testing::TempFolder temp;
  temp.Write("nicknames.txt", "Ferret\n Owl \n\nBadger\r\n");
  const TextResources texts(temp.path());
  std::string error;
  // The trailing line feed yields a last empty line, so four feeds give five lines. The carriage
  // return stays on "Badger", as only the line feed splits.
  const auto lines = texts.LoadLines("nicknames", &error);
  ASSERT_TRUE(lines.has_value()) << error;
  EXPECT_THAT(*lines, ElementsAre("Ferret", " Owl ", "", "Badger\r", ""));
  EXPECT_EQ(texts.Load("nicknames"), "Ferret\n Owl \n\nBadger\r\n");
  EXPECT_THAT(TextResources::SplitLines(""), ElementsAre(""));
}

TEST(TextResources, MissingAndUnsafeNamesAreClearErrors) {
  Testing::TempFolder temp;
  const TextResources texts(temp.path());
  std::string error;
  EXPECT_FALSE(texts.Load("nicknames", &error).has_value());
  EXPECT_THAT(error, HasSubstr("text resource 'nicknames'"));
  EXPECT_THAT(error, HasSubstr((temp.path() / "nicknames.txt").string()));
  // These names must fail as invalid rather than as missing files, so that no name can lead out of
  // the folder.
  for (const char* name : {"", "../secret", "a/b", ".."}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(texts.Load(name, &error).has_value());
    EXPECT_THAT(error, HasSubstr("invalid text resource name"));
  }
}

TEST(TextResources, DefaultsToTheAssetsTextsFolder) {
  EXPECT_EQ(TextResources().folder(), Engine::AssetDatabase::DefaultRoot() / "texts");
}

}  // namespace
}  // namespace Engine
