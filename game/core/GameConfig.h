/*
 * Groups the tuning values into nested records that can be copied as a unit, and ties them to
 * their JSON form. Each record's DescribeFields hands a visitor pairs of key and member pointer;
 * the top-level one names the nested records, so a visitor can walk the whole tree. The level
 * queries count levels in a GameAssets catalogue that the record does not own, so BindCatalogue or
 * LoadConfig must run before them. Lists indexed by level start empty, and a fresh record does not
 * pass the validator until data fills them.
 */
#pragma once
// Game::GameConfig: the one record of tuning values (scoring, levels, fighters, bots, bug spawners,
// loot, crates, shop prices, rewards, query layer sets).
//
// A fresh record holds the game's defaults; the authored asset (assets/config/GameConfig.json) sets the
// rest; at each start-scene run LoadConfig overwrites whole records from the remote settings and copies
// the shop prices into the catalogue. Every record that becomes live has passed GameConfigValidator, so
// readers that index by level never read past a list. Nothing is written back.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Template.h"
#include "game/types/Identifiers.h"

namespace Engine {
// Used here only through a pointer, so a declaration is enough and the header stays free of the
// include.
class RemoteSettings;
}

namespace Game {

// Code that looks inside the catalogue, such as getLevelMax, has to stay in the source file, where
// the full type is included.
class GameAssets;

// Copying a config copies its catalogue pointers too, so the candidate built for a remote merge
// answers level queries from the same GameAssets. That catalogue must outlive every copy that is
// still queried.
class GameConfig {
 public:
  struct SurvivalMode {
    std::int32_t startCountdown = 60;
    template <typename L>
    static void DescribeFields(L& l) {
      l.field("startCountdown", &SurvivalMode::startCountdown);
    }
  };
  // Holds no values and describes no fields, yet GameSettings lists it under "normalMode", so the
  // key is a known one.
  struct NormalMode {
    template <typename L>
    static void DescribeFields(L&) {}
  };

  struct GameSettings {
    // The validator accepts 0 here but no negative delay.
    float gameOverDelay = 2;
    float reviveCountdown = 5;
    float cameraDistanceBase = 7;
    std::int32_t scorePerPlayerKillBaseValue = 100;
    std::int32_t scorePerEnemyKillBaseValue = 10;
    std::int32_t scorePerPropDestroyedValue = 1;
    // Must be above 0, or the validator rejects the record.
    std::int32_t levelScoreValueBase = 100;
    std::int32_t coinsPerPlayerKillValueBase = 10;
    // An inclusive maximum: 4 means the five levels 0 to 4. Raising it to 5 makes the validator
    // ask for 6 entries in bots.damageMultipliers, 6 levels in each catalogue weapon and 6 rank
    // icons. The remote "GameConfig" record is merged before "BotsConfig", so the multipliers must
    // already be long enough when it arrives.
    std::int32_t playerMaxLevel = 4;
    // Must be above 0. The spelling is also the JSON key below, so renaming the key would stop
    // existing documents from setting it.
    std::int32_t requieredScoreForRewardBonus = 5000;
    // May stay empty, unlike the two lists after it, but each id present must be a known one.
    std::vector<Types::CharacterId> defaultUnlockedCharacters;
    // Needs at least one entry for the record to be valid, as does the power-up list.
    std::vector<Types::WeaponId> defaultUnlockedWeapons;
    std::vector<Types::PowerUpId> defaultUnlockedPowerUps;
    // Indexed by the level of the CoinSaver upgrade; needs at least as many entries as that
    // upgrade has levels in the catalogue.
    std::vector<std::int32_t> coinsSaverBonusPercentagePerLevel;
    // The same rule as above, measured against the ChestCapacity upgrade.
    std::vector<std::int32_t> chestCapacityPerLevel;
    Engine::LayerMask whatIsPlayer, whatIsCollectible, whatIsBox, whatIsWall, whatIsEnemy;
    std::int32_t dailyRewardSoftCurrencyAmount = 250;
    std::int32_t dailyRewardHardCurrencyAmount = 1;
    std::int32_t consecutiveDaysForGetHardCurrency = 5;
    std::int32_t freeCoinsVideoRewardSoftCurrencyAmount = 450;
    std::int32_t tutorialRewardSoftCurrencyAmount = 100;
    NormalMode normalMode;
    SurvivalMode survivalMode;
    // The digest a typed nickname is compared with (lowercase MD5 hex); kept in data, not in code.
    std::string nicknameRewardDigest;

    // The strings are the keys of the data format and the member pointers say where each value
    // lives. A member added above but not listed here stays invisible to the visitor and keeps its
    // default whatever the document says.
    template <typename L>
    static void DescribeFields(L& l) {
      using S = GameSettings;
      l.field("gameOverDelay", &S::gameOverDelay)
          .field("reviveCountdown", &S::reviveCountdown)
          .field("cameraDistanceBase", &S::cameraDistanceBase)
          .field("scorePerPlayerKillBaseValue", &S::scorePerPlayerKillBaseValue)
          .field("scorePerEnemyKillBaseValue", &S::scorePerEnemyKillBaseValue)
          .field("scorePerPropDestroyedValue", &S::scorePerPropDestroyedValue)
          .field("levelScoreValueBase", &S::levelScoreValueBase)
          .field("coinsPerPlayerKillValueBase", &S::coinsPerPlayerKillValueBase)
          .field("playerMaxLevel", &S::playerMaxLevel)
          .field("requieredScoreForRewardBonus", &S::requieredScoreForRewardBonus)
          .field("defaultUnlockedCharacters", &S::defaultUnlockedCharacters)
          .field("defaultUnlockedWeapons", &S::defaultUnlockedWeapons)
          .field("defaultUnlockedPowerUps", &S::defaultUnlockedPowerUps)
          .field("coinsSaverBonusPercentagePerLevel", &S::coinsSaverBonusPercentagePerLevel)
          .field("chestCapacityPerLevel", &S::chestCapacityPerLevel)
          .field("whatIsPlayer", &S::whatIsPlayer)
          .field("whatIsCollectible", &S::whatIsCollectible)
          .field("whatIsBox", &S::whatIsBox)
          .field("whatIsWall", &S::whatIsWall)
          .field("whatIsEnemy", &S::whatIsEnemy)
          .field("dailyRewardSoftCurrencyAmount", &S::dailyRewardSoftCurrencyAmount)
          .field("dailyRewardHardCurrencyAmount", &S::dailyRewardHardCurrencyAmount)
          .field("consecutiveDaysForGetHardCurrency", &S::consecutiveDaysForGetHardCurrency)
          .field("freeCoinsVideoRewardSoftCurrencyAmount", &S::freeCoinsVideoRewardSoftCurrencyAmount)
          .field("tutorialRewardSoftCurrencyAmount", &S::tutorialRewardSoftCurrencyAmount)
          .field("normalMode", &S::normalMode)
          .field("survivalMode", &S::survivalMode)
          .field("nicknameRewardDigest", &S::nicknameRewardDigest);
    }
  };

  struct PlayerConfig {
    float defaultSpeed = 0;
    float maxSpeed = 200;
    std::int32_t defaultMaxHealth = 0;
    float bulletSpawnDistance = 0;
    // An integer from data can name no real weapon, so the validator checks this value against the
    // known ids.
    Types::WeaponId defaultWeapon = Types::WeaponId::Pistol;
    float spawnInvincibilityTime = 3;
    // Must be above 0.
    float interestTime = 60;
    // One entry per level of the BankInterest upgrade; extra entries are allowed.
    std::vector<std::int32_t> interests;

    template <typename L>
    static void DescribeFields(L& l) {
      using S = PlayerConfig;
      l.field("defaultSpeed", &S::defaultSpeed)
          .field("maxSpeed", &S::maxSpeed)
          .field("defaultMaxHealth", &S::defaultMaxHealth)
          .field("bulletSpawnDistance", &S::bulletSpawnDistance)
          .field("defaultWeapon", &S::defaultWeapon)
          .field("spawnInvincibilityTime", &S::spawnInvincibilityTime)
          .field("interestTime", &S::interestTime)
          .field("interests", &S::interests);
    }
  };

  struct BotConfig {
    std::int32_t defaultMaxHealth = 0;
    // Must be above 0; the validator rejects 0 as well as negative values.
    float targetSearchingFrequency = 0.5f;
    float detectionRange = 7;
    float spawnTime = 3;
    float minCoinsToGoToChest = 100;
    float activationTime = 0.5f;
    std::int32_t precisionLossPerLevel = 5;
    float aimLerpSpeed = 2;
    float directionLerpSpeed = 4;
    // Indexed by bot level, 0 to GameSettings::playerMaxLevel inclusive, so the default maximum of
    // 4 needs five entries.
    std::vector<float> damageMultipliers;
    float chanceToSpawnWithWeapon = 10;
    // Accepted from remote records; the bots examine every collider in range.
    std::int32_t maxComputedTargets = 0;

    template <typename L>
    static void DescribeFields(L& l) {
      using S = BotConfig;
      l.field("defaultMaxHealth", &S::defaultMaxHealth)
          .field("targetSearchingFrequency", &S::targetSearchingFrequency)
          .field("detectionRange", &S::detectionRange)
          .field("spawnTime", &S::spawnTime)
          .field("minCoinsToGoToChest", &S::minCoinsToGoToChest)
          .field("activationTime", &S::activationTime)
          .field("precisionLossPerLevel", &S::precisionLossPerLevel)
          .field("aimLerpSpeed", &S::aimLerpSpeed)
          .field("directionLerpSpeed", &S::directionLerpSpeed)
          .field("damageMultipliers", &S::damageMultipliers)
          .field("chanceToSpawnWithWeapon", &S::chanceToSpawnWithWeapon)
          .field("maxComputedTargets", &S::maxComputedTargets);
    }
  };

  // One bug kind's spawner values; the three kinds share the layout.
  struct BugConfig {
    Engine::AssetRef<Engine::Template> prefab;
    // Must be above 0 for each of the three bug kinds, which are checked separately.
    float spawnerDelay = 0.3f;
    template <typename L>
    static void DescribeFields(L& l) {
      l.field("prefab", &BugConfig::prefab).field("spawnerDelay", &BugConfig::spawnerDelay);
    }
  };
  using FlyConfig = BugConfig;
  using SpiderConfig = BugConfig;
  using WaspConfig = BugConfig;

  // The three members have the same type, so the compiler would not notice a key paired with the
  // wrong one below.
  struct EnemyConfig {
    FlyConfig fly;
    SpiderConfig spider;
    WaspConfig wasp;
    template <typename L>
    static void DescribeFields(L& l) {
      l.field("fly", &EnemyConfig::fly)
          .field("spider", &EnemyConfig::spider)
          .field("wasp", &EnemyConfig::wasp);
    }
  };

  // Holds no tuning data, just the catalogue pointer that its level query reads. With no described
  // fields and no remote key, it is the same whatever the data says.
  class WeaponConfig {
   public:
    explicit WeaponConfig(const GameAssets* assets = nullptr) : assets_(assets) {}
    // Stores the address alone: ownership stays with the caller, and a later call replaces the
    // earlier catalogue.
    void bind(const GameAssets* assets) { assets_ = assets; }
    // The highest level of the weapon kind: its catalogue level count - 1.
    [[nodiscard]] std::int32_t getLevelMax(std::int32_t id) const;
    template <typename L>
    static void DescribeFields(L&) {}

   private:
    // Null until bind is called, and getLevelMax dereferences it without a test.
    const GameAssets* assets_;
  };

  // Combines one list from data with a catalogue pointer. The pointer is not among the described
  // fields, so it is set through bind and not by a document.
  class PowerUpsConfig {
   public:
    // Shared by all power-up kinds, so it has to cover the kind with the most levels: with kinds
    // of 3 and 5 levels, five entries are needed.
    std::vector<float> durationsPerLevel;

    void bind(const GameAssets* assets) { assets_ = assets; }
    // Takes a power-up id and answers its catalogue level count - 1, independent of the length of
    // durationsPerLevel.
    [[nodiscard]] std::int32_t getLevelMax(std::int32_t id) const;
    // Takes a level and no id, because the kinds share one list. There is no clamping: at() throws
    // std::out_of_range for a level past the end, and for a negative one, which wraps to a huge
    // index.
    [[nodiscard]] float getDuration(std::int32_t level) const {
      return durationsPerLevel.at(static_cast<std::size_t>(level));
    }
    template <typename L>
    static void DescribeFields(L& l) {
      l.field("durationsPerLevel", &PowerUpsConfig::durationsPerLevel);
    }

   private:
    const GameAssets* assets_ = nullptr;
  };

  // All values start at 0, so they have to come from data. The weights that choose between the
  // crates themselves are not here but in ShopConfig::crateLootChances.
  struct CratesConfig {
    std::int32_t weaponLootChance = 0;
    std::int32_t powerUpLootChance = 0;
    std::int32_t powerUpNoWeaponLootChance = 0;
    std::int32_t upgradeLootChance = 0;
    std::int32_t diamondX5LootChance = 0;
    std::int32_t diamondX15LootChance = 0;
    float tapPowerToOpen = 0;
    template <typename L>
    static void DescribeFields(L& l) {
      using S = CratesConfig;
      l.field("weaponLootChance", &S::weaponLootChance)
          .field("powerUpLootChance", &S::powerUpLootChance)
          .field("powerUpNoWeaponLootChance", &S::powerUpNoWeaponLootChance)
          .field("upgradeLootChance", &S::upgradeLootChance)
          .field("diamondX5LootChance", &S::diamondX5LootChance)
          .field("diamondX15LootChance", &S::diamondX15LootChance)
          .field("tapPowerToOpen", &S::tapPowerToOpen);
    }
  };

  // The five loot values are weights, which must not be negative. With the defaults, "nothing" has
  // weight 1 and the rest 0, so a table that data never sets still has a non-zero total.
  struct LootTable {
    std::int32_t nothingLootValue = 1;
    std::int32_t heartLootValue = 0;
    std::int32_t coinLootValue = 0;
    std::int32_t powerUPLootValue = 0;
    std::int32_t weaponLootValue = 0;
    // The validator wants 0 <= minCoins <= maxCoins; equal bounds pass, as the defaults 0 and 0
    // do.
    std::int32_t minCoins = 0;
    std::int32_t maxCoins = 0;
    template <typename L>
    static void DescribeFields(L& l) {
      using S = LootTable;
      l.field("nothingLootValue", &S::nothingLootValue)
          .field("heartLootValue", &S::heartLootValue)
          .field("coinLootValue", &S::coinLootValue)
          .field("powerUPLootValue", &S::powerUPLootValue)
          .field("weaponLootValue", &S::weaponLootValue)
          .field("minCoins", &S::minCoins)
          .field("maxCoins", &S::maxCoins);
    }
  };

  // Wraps one list so that a list of lists can be described as records: in JSON each element is an
  // object with a "chances" array. The list needs one weight per heart kind in the catalogue.
  struct HeartsLootChances {
    std::vector<std::int32_t> chances;
    template <typename L>
    static void DescribeFields(L& l) {
      l.field("chances", &HeartsLootChances::chances);
    }
  };

  struct LootConfig {
    LootTable boxLootTable, flyLootTable, spiderLootTable, waspLootTable;
    // Read so that a record naming them is accepted; no drop uses them.
    LootTable tutorialBoxLootTable, playerLootTable;
    // The outer index is the level of the HeartDrop upgrade, the inner one the heart kind. With 3
    // upgrade levels and 2 heart kinds, the validator wants at least 3 elements of at least 2
    // weights each.
    std::vector<HeartsLootChances> heartsLootChances;
    // Indexed by the level of the CoinsDrop upgrade and checked against its level count.
    std::vector<std::int32_t> coinsLootBonuses;
    template <typename L>
    static void DescribeFields(L& l) {
      using S = LootConfig;
      l.field("boxLootTable", &S::boxLootTable)
          .field("flyLootTable", &S::flyLootTable)
          .field("spiderLootTable", &S::spiderLootTable)
          .field("waspLootTable", &S::waspLootTable)
          .field("tutorialBoxLootTable", &S::tutorialBoxLootTable)
          .field("playerLootTable", &S::playerLootTable)
          .field("heartsLootChances", &S::heartsLootChances)
          .field("coinsLootBonuses", &S::coinsLootBonuses);
    }
  };

  // Gives a per-level price list a record of its own, so upgradeCosts and powerUpCosts can be
  // lists of objects, each with a "levels" array.
  struct Levels {
    std::vector<std::int32_t> levels;
    template <typename L>
    static void DescribeFields(L& l) {
      l.field("levels", &Levels::levels);
    }
  };

  // Its lists are parallel: crateCosts pairs with crateNumber, and crateLootChances with
  // crateNumberOfItems. The values take effect in the catalogue once LoadConfig hands this record
  // to GameAssets::ApplyConfig, so a change made after that call does not reach it by itself.
  struct ShopConfig {
    std::vector<std::int32_t> crateCosts, crateNumber, crateLootChances, crateNumberOfItems;
    // Prices may be 0 but not negative; the same holds for the per-level prices on the next line.
    std::vector<std::int32_t> characterCosts, weaponCosts;
    std::vector<Levels> upgradeCosts, powerUpCosts;
    std::vector<std::int32_t> diamondLootValues;
    template <typename L>
    static void DescribeFields(L& l) {
      using S = ShopConfig;
      l.field("crateCosts", &S::crateCosts)
          .field("crateNumber", &S::crateNumber)
          .field("crateLootChances", &S::crateLootChances)
          .field("crateNumberOfItems", &S::crateNumberOfItems)
          .field("characterCosts", &S::characterCosts)
          .field("weaponCosts", &S::weaponCosts)
          .field("upgradeCosts", &S::upgradeCosts)
          .field("powerUpCosts", &S::powerUpCosts)
          .field("diamondLootValues", &S::diamondLootValues);
    }
  };

  // LoadConfig is what tests this switch; ApplyRemoteRecord merges regardless. No remote key
  // reaches it, so a remote record cannot turn it on or off.
  bool useRemoteSettings = true;
  GameSettings game;
  PlayerConfig player;
  BotConfig bots;
  EnemyConfig enemies;
  WeaponConfig weapons;
  PowerUpsConfig powerUps;
  CratesConfig crates;
  LootConfig loots;
  ShopConfig shop;

  // These keys name the members in the authored document, such as "bots". The remote keys are a
  // separate set, such as "BotsConfig", so a new record meant for both needs an entry in each,
  // plus a branch in ApplyRemoteRecord.
  template <typename L>
  static void DescribeFields(L& l) {
    l.field("useRemoteSettings", &GameConfig::useRemoteSettings)
        .field("game", &GameConfig::game)
        .field("player", &GameConfig::player)
        .field("bots", &GameConfig::bots)
        .field("enemies", &GameConfig::enemies)
        .field("weapons", &GameConfig::weapons)
        .field("powerUps", &GameConfig::powerUps)
        .field("crates", &GameConfig::crates)
        .field("loots", &GameConfig::loots)
        .field("shop", &GameConfig::shop);
  }

  // Points the level queries at the catalogue they count levels in.
  void BindCatalogue(const GameAssets* assets);

  // Remote overrides (when useRemoteSettings), then the shop prices into `assets`. A remote record
  // that would break the validator's rules is rejected whole (one log line) and the record stays.
  void LoadConfig(const Engine::RemoteSettings* remote, GameAssets& assets);

  // Overwrites one record (by its remote key, e.g. "ShopConfig") from JSON fields; false, with
  // *error set, when the merged record is malformed or invalid, and then nothing changes.
  bool ApplyRemoteRecord(std::string_view key, const nlohmann::json& fields, const GameAssets& assets,
                         std::string* error);

  // Reads the authored asset: defaults, then the document's fields. Throws Engine::LoadError.
  [[nodiscard]] static GameConfig FromDocument(const nlohmann::json& document, const std::string& file);

  // The remote keys in the order LoadConfig reads them.
  static constexpr std::string_view kRemoteKeys[] = {"GameConfig",    "PlayerConfig",   "BotsConfig",
                                                     "EnemiesConfig", "PowerUpsConfig", "LootsConfig",
                                                     "CratesConfig",  "ShopConfig"};
};

}  // namespace Game
