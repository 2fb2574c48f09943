// Configuration: the authored asset, the validator's rules, the remote merge and the price copy.
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <functional>
#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/platform/DataFolder.h"
#include "engine/platform/RemoteSettings.h"
#include "game/core/GameConfigValidator.h"
#include "tests/game/core/GameCoreTestSupport.h"

namespace GameCoreTest {
namespace {

using Game::GameConfig;
using Game::GameConfigValidator;
using nlohmann::json;

// Checks the game configuration from its authored file to the prices in the catalogue. The base
// fixture loads the authored catalogue and configuration and binds them, and the tests then break
// or extend one of them and ask GameConfigValidator or ApplyRemoteRecord for the verdict. The
// derived fixture adds a remote settings source read from a temporary file, so that LoadConfig
// runs the whole path: remote records are merged, then prices are copied into the catalogue. A
// refused record must leave the configuration as it was.
class Config : public ::testing::Test {
 protected:
  Game::GameAssets assets = AuthoredAssets();
  GameConfig config = AuthoredConfig();
  void SetUp() override { config.BindCatalogue(&assets); }
};

TEST_F(Config, AuthoredAssetKeepsDefaultsItDoesNotNameAndPassesTheRules) {
  EXPECT_EQ(GameConfigValidator::Check(config, assets), "");
  EXPECT_EQ(config.game.survivalMode.startCountdown, 60);
  EXPECT_FLOAT_EQ(config.bots.aimLerpSpeed, 10.0f);
  // The highest level index, not the number of levels: four power-up levels give 3, and five
  // weapon templates give 4.
  EXPECT_EQ(config.powerUps.getLevelMax(0), 3);
  EXPECT_EQ(config.weapons.getLevelMax(7), 4);  // one weapon template per fighter level 0..4
  // A fresh record holds the defaults of every field with one.
  const GameConfig fresh;
  // A default-constructed configuration, so these values come from the fields themselves and not
  // from the authored file.
  EXPECT_TRUE(fresh.useRemoteSettings);
  EXPECT_EQ(fresh.game.requieredScoreForRewardBonus, 5000);
  EXPECT_FLOAT_EQ(fresh.player.interestTime, 60.0f);
  EXPECT_EQ(fresh.loots.boxLootTable.nothingLootValue, 1);
  EXPECT_FLOAT_EQ(fresh.enemies.wasp.spawnerDelay, 0.3f);
}

TEST_F(Config, AuthoredAssetWithAnUnknownOrMistypedFieldIsALoadErrorNamingIt) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"game": {"gameOverDelai": 3}})", "field \"game.gameOverDelai\": unknown member"},
      {R"({"game": {"playerMaxLevel": 2.5}})", "field \"game.playerMaxLevel\": expected a whole number"},
      {R"({"bots": {"damageMultipliers": [1, "x"]}})",
       "field \"bots.damageMultipliers[1]\": expected a number"},
      {R"({"game": {"survivalMode": {"startCountdown": true}}})",
       "field \"game.survivalMode.startCountdown\": expected a whole number"},
  };
  // The whole message is compared, so the file name, the path of the field with its array index,
  // and the reason are all fixed by this test.
  for (const auto& [document, expected] : cases) {
    try {
      (void)GameConfig::FromDocument(json::parse(document), "GameConfig.json");
      ADD_FAILURE() << "expected a load error for " << document;
    } catch (const Engine::LoadError& error) {
      EXPECT_EQ(std::string(error.what()), std::string("GameConfig.json: ") + expected);
    }
  }
}

TEST_F(Config, ValidatorNamesTheFirstBrokenRule) {
  // Some rules tie two fields together, and the name reported is not always the one that changed:
  // raising game.playerMaxLevel to 5 is reported as bots.damageMultipliers, whose table no longer
  // fits.
  const std::vector<std::pair<std::string, std::function<void(GameConfig&)>>> cases = {
      {"game.requieredScoreForRewardBonus", [](GameConfig& c) { c.game.requieredScoreForRewardBonus = 0; }},
      {"game.levelScoreValueBase", [](GameConfig& c) { c.game.levelScoreValueBase = -5; }},
      {"game.chestCapacityPerLevel", [](GameConfig& c) { c.game.chestCapacityPerLevel.pop_back(); }},
      {"game.defaultUnlockedWeapons", [](GameConfig& c) { c.game.defaultUnlockedWeapons.clear(); }},
      {"game.defaultUnlockedPowerUps", [](GameConfig& c) { c.game.defaultUnlockedPowerUps.clear(); }},
      {"game.defaultUnlockedCharacters",
       [](GameConfig& c) {
         // One past the last character id, which is 9. The cast makes a value that the enumeration
         // does not name.
         c.game.defaultUnlockedCharacters.push_back(static_cast<Game::Types::CharacterId>(10));
       }},
      {"player.interestTime", [](GameConfig& c) { c.player.interestTime = 0; }},
      {"player.interests", [](GameConfig& c) { c.player.interests = {1}; }},
      {"bots.damageMultipliers", [](GameConfig& c) { c.game.playerMaxLevel = 5; }},
      {"powerUps.durationsPerLevel", [](GameConfig& c) { c.powerUps.durationsPerLevel.resize(3); }},
      {"loots.heartsLootChances", [](GameConfig& c) { c.loots.heartsLootChances.resize(2); }},
      {"loots.heartsLootChances[0].chances",
       [](GameConfig& c) {
         // The outer table keeps its length; only one entry inside it is wrong, so the name
         // includes the index.
         c.loots.heartsLootChances[0].chances = {1, 2};
       }},
      {"loots.coinsLootBonuses", [](GameConfig& c) { c.loots.coinsLootBonuses.clear(); }},
      {"shop.crateNumber", [](GameConfig& c) { c.shop.crateNumber.resize(2); }},
      {"shop.crateNumberOfItems", [](GameConfig& c) { c.shop.crateNumberOfItems.resize(1); }},
      {"shop.crateLootChances",
       [](GameConfig& c) {
         // None of the three is negative, yet the table is refused because there is nothing above
         // zero in it.
         c.shop.crateLootChances = {0, 0, 0};
       }},
      {"shop.crateCosts",
       [](GameConfig& c) {
         c.shop.crateCosts = {-1, 10, 20};
       }},
      {"shop.characterCosts",
       [](GameConfig& c) {
         // The negative cost comes second, so checking only the first entry would miss it.
         c.shop.characterCosts = {0, -50};
       }},
      {"shop.weaponCosts", [](GameConfig& c) { c.shop.weaponCosts = {-5}; }},
      {"shop.upgradeCosts",
       [](GameConfig& c) {
         c.shop.upgradeCosts = {{{0, 10, -10}}};
       }},
      {"shop.powerUpCosts", [](GameConfig& c) { c.shop.powerUpCosts = {{{-1}}}; }},
      {"enemies.spider.spawnerDelay", [](GameConfig& c) { c.enemies.spider.spawnerDelay = 0; }},
  };
  for (const auto& [field, breakIt] : cases) {
    // The rules are tried on a copy, so the breaks do not add up and the next case starts from a
    // valid configuration.
    GameConfig broken = config;
    breakIt(broken);
    // The colon ends the field name. Without it, the case for loots.heartsLootChances would also
    // accept a message about loots.heartsLootChances[0].chances.
    EXPECT_TRUE(GameConfigValidator::Check(broken, assets).starts_with(field + ":"))
        << field << " -> " << GameConfigValidator::Check(broken, assets);
  }
}

TEST_F(Config, TooManyItemLevelsAreRefused) {
  assets.powerUps[2].levels.resize(GameConfigValidator::kMaxItemLevels + 1);
  // Lengthens the durations to the same count, so that the rule about matching lengths does not
  // answer before the limit does.
  config.powerUps.durationsPerLevel.resize(GameConfigValidator::kMaxItemLevels + 1, 5.0f);
  EXPECT_TRUE(GameConfigValidator::Check(config, assets).starts_with("powerUps[2].levels:"));
}

// A weapon pickup gives the level of its collector, from 0 to game.playerMaxLevel.
TEST_F(Config, EveryWeaponHasALevelForEveryFighterLevel) {
  ASSERT_EQ(config.game.playerMaxLevel, 4);
  // Levels 0 to 4 need five templates; with four left, a fighter at level 4 would have none.
  assets.weapons[3].levels.resize(4);
  EXPECT_TRUE(GameConfigValidator::Check(config, assets).starts_with("weapons[3].levels:"))
      << GameConfigValidator::Check(config, assets);
}

// The screens show the rank icon of every level a fighter reaches.
TEST_F(Config, EveryFighterLevelHasARankIcon) {
  // Leaves four icons for the five levels from 0 to 4.
  assets.ranksIcons.resize(static_cast<std::size_t>(config.game.playerMaxLevel));
  EXPECT_TRUE(GameConfigValidator::Check(config, assets).starts_with("ranksIcons:"))
      << GameConfigValidator::Check(config, assets);
}

// Tables no drop uses are still read, so a remote record naming them is not refused.
TEST_F(Config, RemoteLootRecordMayNameTheTutorialAndPlayerTables) {
  std::string error;
  ASSERT_TRUE(config.ApplyRemoteRecord(
      "LootsConfig",
      json::parse(R"({"tutorialBoxLootTable": {"weaponLootValue": 7}, "playerLootTable": {"maxCoins": 9}})"),
      assets, &error))
      << error;
  EXPECT_EQ(config.loots.tutorialBoxLootTable.weaponLootValue, 7);
  EXPECT_EQ(config.loots.playerLootTable.maxCoins, 9);
}

TEST_F(Config, RemoteRecordOverwritesOnlyTheFieldsItNames) {
  const auto before = config.shop;
  std::string error;
  ASSERT_TRUE(
      config.ApplyRemoteRecord("ShopConfig", json::parse(R"({"weaponCosts": [1, 2, 3]})"), assets, &error))
      << error;
  EXPECT_EQ(config.shop.weaponCosts, (std::vector<std::int32_t>{1, 2, 3}));
  // A list named by the record is replaced, while its neighbours in the same section stay
  // untouched.
  EXPECT_EQ(config.shop.crateCosts, before.crateCosts);
  EXPECT_EQ(config.shop.characterCosts, before.characterCosts);
  // The merge also goes into nested objects: one field of survivalMode changes, and the rest of
  // the game section keeps its values.
  ASSERT_TRUE(config.ApplyRemoteRecord(
      "GameConfig", json::parse(R"({"survivalMode": {"startCountdown": 9}})"), assets, &error));
  EXPECT_EQ(config.game.survivalMode.startCountdown, 9);
  EXPECT_EQ(config.game.requieredScoreForRewardBonus, 5000);
}

TEST_F(Config, RemoteRecordWithUnknownFieldsIsAppliedAndNamesThemInOneLine) {
  auto log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
  const auto previous = spdlog::default_logger();
  // The default logger is shared by the whole process, so the previous one is kept to be put back.
  spdlog::set_default_logger(std::make_shared<spdlog::logger>("test", log));
  spdlog::set_pattern("%v");
  std::string error;
  const bool applied = config.ApplyRemoteRecord(
      "GameConfig",
      json::parse(R"({"survivalMode": {"startCountdown": 7, "startCountdwn": 8}, "newField": 1})"), assets,
      &error);
  // Restored before the assertions, because a failed ASSERT leaves the function at once and the
  // test logger would stay in place for later tests.
  spdlog::set_default_logger(previous);
  ASSERT_TRUE(applied) << error;
  EXPECT_EQ(config.game.survivalMode.startCountdown, 7);
  const std::vector<std::string> lines = log->last_formatted();
  // Two unknown fields at different depths still give a single line, with the nested one written
  // as a dotted path.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"GameConfig\" has unknown fields, ignored: newField, survivalMode.startCountdwn"),
            std::string::npos)
      << lines[0];
}

TEST_F(Config, RemoteRecordThatBreaksARuleOrAKindIsRejectedWhole) {
  const GameConfig before = config;
  // The first two records mix a valid field with a broken one. The others cover a wrong kind of
  // value, a record that is not an object, and a prefab that does not exist.
  const std::vector<std::pair<const char*, const char*>> bad = {
      {"GameConfig", R"({"gameOverDelay": 4, "requieredScoreForRewardBonus": 0})"},
      {"PlayerConfig", R"({"maxSpeed": 10, "interests": [1]})"},
      {"BotsConfig", R"({"detectionRange": "far"})"},
      {"GameConfig", R"({"playerMaxLevel": 2.5})"},
      {"PowerUpsConfig", "[1, 2]"},
      {"EnemiesConfig", R"({"fly": {"prefab": "templates/placeholders/Missing.json"}})"},
  };
  for (const auto& [key, text] : bad) {
    // A new string for each record, so a message left by the previous one cannot satisfy the check
    // below.
    std::string error;
    EXPECT_FALSE(config.ApplyRemoteRecord(key, json::parse(text), assets, &error)) << key << " " << text;
    EXPECT_FALSE(error.empty());
  }
  // gameOverDelay and maxSpeed were valid in themselves, so they show that nothing of a refused
  // record is kept.
  EXPECT_FLOAT_EQ(config.game.gameOverDelay, before.game.gameOverDelay);
  EXPECT_FLOAT_EQ(config.player.maxSpeed, before.player.maxSpeed);
  EXPECT_EQ(config.player.interests, before.player.interests);
}

class LoadConfigTest : public Config {
 protected:
  TempFolder folder;
  // Members are built in the order they are declared: the folder first, then the data folder on
  // its path, then the settings that use it. Reordering them would use a member before it exists.
  Engine::DataFolder data{folder.path()};
  Engine::RemoteSettings remote{data};
  void Serve(const std::string& document) {
    const auto file = folder.path() / "remote.json";
    std::ofstream(file) << document;
    // Requires the document to come from the file just written and not from some other origin,
    // which would make the tests below meaningless.
    ASSERT_EQ(remote.Load(file.string()), Engine::RemoteSettings::Origin::Source);
  }
};

TEST_F(LoadConfigTest, RemoteRecordsApplyInOrderAndPricesReachTheCatalogue) {
  // A record may be JSON text inside a string, as ShopConfig is here, or a plain object, as
  // BotsConfig is. The bad crates record must not stop the others.
  Serve(R"({"ShopConfig": "{\"weaponCosts\": [5, 6]}", "BotsConfig": {"detectionRange": 9},
            "CratesConfig": {"tapPowerToOpen": -1, "weaponLootChance": "x"}})");
  config.LoadConfig(&remote, assets);
  EXPECT_FLOAT_EQ(config.bots.detectionRange, 9.0f);
  EXPECT_EQ(assets.weapons[0].hardCurrencyPrice, 5);
  EXPECT_EQ(assets.weapons[1].hardCurrencyPrice, 6);
  // The record replaces the cost list with two entries, so the third weapon has no configured cost
  // and 0 is expected.
  EXPECT_EQ(assets.weapons[2].hardCurrencyPrice,
            config.shop.weaponCosts.size() > 2 ? config.shop.weaponCosts[2] : 0);
  EXPECT_FLOAT_EQ(config.crates.tapPowerToOpen, AuthoredConfig().crates.tapPowerToOpen);  // rejected whole
}

TEST_F(LoadConfigTest, WithRemoteSettingsOffNothingIsReadButPricesStillCopy) {
  Serve(R"({"BotsConfig": {"detectionRange": 9}})");
  // The document has already been loaded, so this switch alone keeps its detectionRange of 9 out
  // of the configuration.
  config.useRemoteSettings = false;
  config.LoadConfig(&remote, assets);
  EXPECT_FLOAT_EQ(config.bots.detectionRange, AuthoredConfig().bots.detectionRange);
  // The price copy does not depend on the switch; the cost comes from the authored list.
  EXPECT_EQ(assets.weapons[11].hardCurrencyPrice, config.shop.weaponCosts[11]);
}

}  // namespace
}  // namespace GameCoreTest
