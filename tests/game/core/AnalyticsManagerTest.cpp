// Analytics event names, and what reaches the file.
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/DataFolder.h"
#include "game/core/AnalyticsManager.h"
#include "tests/game/core/GameCoreTestSupport.h"

namespace GameCoreTest {
namespace {

using Game::AnalyticsManager;
namespace T = Game::Types;

// Enumeration values appear by enumerator name, and mode 0 as Normal. The start character stays a
// number, so 9 gives Character:9. Whole strings are compared, so a change of spelling or separator
// fails here.
TEST(AnalyticsManager, EnumerationPartsAreNamesExceptTheStartCharacter) {
  EXPECT_EQ(AnalyticsManager::ShopEventName(T::WeaponId::Gatling), "Shop:Weapon:Gatling");
  EXPECT_EQ(AnalyticsManager::ShopEventName(T::CharacterId::Wolf), "Shop:Charater:Wolf");
  EXPECT_EQ(AnalyticsManager::ShopEventName(T::PowerUpId::Vampirisme), "Shop:PowerUp:Vampirisme");
  EXPECT_EQ(AnalyticsManager::ShopEventName(T::UpgradeId::CoinSaver), "Shop:Upgrade:CoinSaver");
  EXPECT_EQ(AnalyticsManager::ShopEventName(T::CrateShopItemId::Tutorial), "Shop:Crate:Tutorial");
  EXPECT_EQ(AnalyticsManager::GameEventName(0, "GiveUp"), "Game:Normal:GiveUp");
  EXPECT_EQ(AnalyticsManager::GameStartCharacterEventName(0), "Game:GameStart:Character:0");
  EXPECT_EQ(AnalyticsManager::GameStartCharacterEventName(9), "Game:GameStart:Character:9");
}

// Sends one event without a value and one with the value 1250. Only the first may be found in the
// file.
TEST(AnalyticsManager, OnlyThePlainFormReachesTheSink) {
  TempFolder folder;
  Engine::DataFolder data{folder.path()};
  Engine::UtcClock clock;
  Engine::AnalyticsSink sink{data, clock};
  // The manager is static and is given the address of a local sink, so the sink must be taken away
  // again before this test returns.
  AnalyticsManager::SetSink(&sink);
  AnalyticsManager::NewDesignEvent(AnalyticsManager::ShopEventName(T::WeaponId::Gatling));
  AnalyticsManager::NewDesignEvent("Game:Normal:End:Score", 1250.0f);
  // Flushed while the sink is still set, so that the event is in the file when it is read below.
  AnalyticsManager::Flush();
  AnalyticsManager::SetSink(nullptr);
  const auto text = data.Read(Engine::AnalyticsSink::kDefaultFileName);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("\"Shop:Weapon:Gatling\""), std::string::npos);
  EXPECT_EQ(text->find("End:Score"), std::string::npos);
  // One newline means one event line, so the event with a value left nothing behind under another
  // name either.
  EXPECT_EQ(std::ranges::count(*text, '\n'), 1);
}

}  // namespace
}  // namespace GameCoreTest
