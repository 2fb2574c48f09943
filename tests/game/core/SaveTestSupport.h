#pragma once
// Shared by the save file tests: the reference files kept as fixtures, byte helpers, and records with
// every list filled and every number at a limit.
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/core/GameDatas.h"

namespace SaveTest {

using Game::GameDatas;
using Items = GameDatas::UnlockableItems;

// The cases the reference peer writes (tests/game/core/peer/SavePeer.cs), each with the JSON it reads back.
inline const std::vector<std::string> kReferenceCases = {"full",   "fresh",   "empty",
                                                         "sparse", "smaller", "unusable"};

inline std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(SAVE_FIXTURES) / name;
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

// Unordered, so comparisons ignore key order.
inline nlohmann::json Unordered(const nlohmann::ordered_json& json) {
  return nlohmann::json::parse(json.dump());
}

// The stored members only: the derived lists are rebuilt at load, so the mapping does not keep them.
inline nlohmann::json StoredPart(nlohmann::json json) {
  if (json["unlockedItems"].is_object()) {
    for (const char* derived : {"allCharacters", "allWeapons", "allPowerUps", "unlockables"}) {
      json["unlockedItems"].erase(derived);
    }
  }
  return json;
}

// Every owned list filled with every enum value, levels and numbers at their limits.
inline GameDatas::CloudDatas LimitsRecord() {
  using namespace Game::Types;
  GameDatas::CloudDatas datas;
  datas.softCurrency = INT32_MAX;
  datas.hardCurrency = INT32_MIN;
  datas.lastAppLaunchTimestamp = UINT32_MAX;
  datas.lastDailyRewardTimestamp = 0;
  datas.consecutiveDaysLaunches = -1;
  datas.lastFreeCoinsVideoRewardTimestamp = 1;
  datas.firstRewardDone = true;
  datas.wonMoreThan500inGame = true;
  Items& items = datas.unlockedItems.emplace();
  for (std::int32_t i = 0; i < EnumCount<CharacterId>(); ++i)
    items.unlockedCharacters.push_back({static_cast<CharacterId>(i), i % 2 == 0});
  for (std::int32_t i = 0; i < EnumCount<WeaponId>(); ++i)
    items.unlockedWeapons.push_back({static_cast<WeaponId>(i), i % 3 != 0});
  const std::int32_t levels[] = {-1, 0, 1, INT32_MAX, INT32_MIN, 2, 3};
  for (std::int32_t i = 0; i < EnumCount<PowerUpId>(); ++i)
    items.unlockedPowerUps.push_back({static_cast<PowerUpId>(i), levels[i], -1});
  for (std::int32_t i = 0; i < EnumCount<UpgradeId>(); ++i)
    items.unlockedUpgrades.push_back({static_cast<UpgradeId>(i), levels[i]});
  return datas;
}

inline void ExpectSameStored(const GameDatas::CloudDatas& actual, const GameDatas::CloudDatas& expected) {
  EXPECT_EQ(actual.softCurrency, expected.softCurrency);
  EXPECT_EQ(actual.hardCurrency, expected.hardCurrency);
  EXPECT_EQ(actual.lastAppLaunchTimestamp, expected.lastAppLaunchTimestamp);
  EXPECT_EQ(actual.lastDailyRewardTimestamp, expected.lastDailyRewardTimestamp);
  EXPECT_EQ(actual.consecutiveDaysLaunches, expected.consecutiveDaysLaunches);
  EXPECT_EQ(actual.lastFreeCoinsVideoRewardTimestamp, expected.lastFreeCoinsVideoRewardTimestamp);
  EXPECT_EQ(actual.firstRewardDone, expected.firstRewardDone);
  EXPECT_EQ(actual.firstEnemyKilled, expected.firstEnemyKilled);
  EXPECT_EQ(actual.wonMoreThan500inGame, expected.wonMoreThan500inGame);
  ASSERT_EQ(actual.unlockedItems.has_value(), expected.unlockedItems.has_value());
  if (!expected.unlockedItems) return;
  EXPECT_EQ(actual.unlockedItems->unlockedCharacters, expected.unlockedItems->unlockedCharacters);
  EXPECT_EQ(actual.unlockedItems->unlockedWeapons, expected.unlockedItems->unlockedWeapons);
  EXPECT_EQ(actual.unlockedItems->unlockedPowerUps, expected.unlockedItems->unlockedPowerUps);
  EXPECT_EQ(actual.unlockedItems->unlockedUpgrades, expected.unlockedItems->unlockedUpgrades);
}

}  // namespace SaveTest
