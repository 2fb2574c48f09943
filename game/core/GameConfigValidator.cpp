/*
 * Checks a whole configuration against the catalogue and reports the first rule that fails. Check
 * passes one Rules object through five groups of checks in a fixed order, and each group states
 * its conditions through the Rules helpers. All groups run even after a failure, so the order
 * decides which message is kept. Many rules span two records or a record and the catalogue, which
 * is why the complete config is needed even when a single record has changed.
 */
#include "game/core/GameConfigValidator.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "game/core/GameAssets.h"
#include "game/core/GameConfig.h"

namespace Game {

namespace {

// Collects the first broken rule; later checks are skipped once one failed.
class Rules {
 public:
  // The caller has evaluated `holds` before this call, so an earlier failure does not shield a
  // later expression. Each check must be able to compute its condition even on values that an
  // earlier check refused.
  void Require(bool holds, const std::string& field, const std::string& what) {
    if (!holds && error_.empty()) error_ = field + ": " + what;
  }
  // Longer lists pass, since spare entries are never reached. Four multipliers for levels 0 to 4
  // give "bots.damageMultipliers: 4 entries for 5 reachable levels".
  template <typename T>
  void CoversLevels(const std::vector<T>& list, std::size_t levels, const std::string& field) {
    Require(list.size() >= levels, field,
            std::to_string(list.size()) + " entries for " + std::to_string(levels) + " reachable levels");
  }
  // An enum variable can hold an integer that matches no enumerator, so each id is converted back
  // through EnumFromInt, which yields no value for an unknown one. Duplicates are accepted.
  template <typename E>
  void ValidIds(const std::vector<E>& ids, const std::string& field, bool allowEmpty) {
    Require(allowEmpty || !ids.empty(), field, "empty");
    for (E id : ids)
      Require(Types::EnumFromInt<E>(static_cast<std::int32_t>(id)).has_value(), field,
              "unknown id " + std::to_string(static_cast<std::int32_t>(id)));
  }
  // Written as value > 0, so a NaN fails as well. Integer settings convert to double exactly.
  void Positive(double value, const std::string& field) { Require(value > 0, field, "must be above 0"); }
  void PairedAtLeast(std::size_t partner, std::size_t walked, const std::string& field) {
    Require(partner >= walked, field,
            "shorter than the " + std::to_string(walked) + " entries it pairs with");
  }
  [[nodiscard]] const std::string& error() const { return error_; }

 private:
  std::string error_;
};

// The upgrade id doubles as the index into the catalogue. If the catalogue has no such entry, at()
// throws std::out_of_range instead of recording a broken rule.
std::size_t LevelCount(const GameAssets& assets, Types::UpgradeId id) {
  return assets.upgrades.at(static_cast<std::size_t>(id)).levels.size();
}

void CheckGame(Rules& rules, const GameConfig& config, const GameAssets& assets) {
  const auto& game = config.game;
  rules.Positive(game.requieredScoreForRewardBonus, "game.requieredScoreForRewardBonus");
  rules.Positive(game.levelScoreValueBase, "game.levelScoreValueBase");
  rules.Require(game.playerMaxLevel >= 0, "game.playerMaxLevel", "must not be negative");
  rules.Require(game.gameOverDelay >= 0, "game.gameOverDelay", "must not be negative");
  // The last argument is allowEmpty: a game may start with no unlocked characters listed, but
  // needs a weapon and a power-up.
  rules.ValidIds(game.defaultUnlockedCharacters, "game.defaultUnlockedCharacters", true);
  rules.ValidIds(game.defaultUnlockedWeapons, "game.defaultUnlockedWeapons", false);
  rules.ValidIds(game.defaultUnlockedPowerUps, "game.defaultUnlockedPowerUps", false);
  rules.CoversLevels(game.chestCapacityPerLevel, LevelCount(assets, Types::UpgradeId::ChestCapacity),
                     "game.chestCapacityPerLevel");
  rules.CoversLevels(game.coinsSaverBonusPercentagePerLevel, LevelCount(assets, Types::UpgradeId::CoinSaver),
                     "game.coinsSaverBonusPercentagePerLevel");
}

void CheckFighters(Rules& rules, const GameConfig& config, const GameAssets& assets) {
  // The default weapon is a single id, so it is tested directly and not through ValidIds.
  rules.Require(
      Types::EnumFromInt<Types::WeaponId>(static_cast<std::int32_t>(config.player.defaultWeapon)).has_value(),
      "player.defaultWeapon", "unknown weapon id");
  rules.Positive(config.player.interestTime, "player.interestTime");
  rules.CoversLevels(config.player.interests, LevelCount(assets, Types::UpgradeId::BankInterest),
                     "player.interests");
  rules.Positive(config.bots.targetSearchingFrequency, "bots.targetSearchingFrequency");
  // A bot's level runs from 0 to playerMaxLevel.
  rules.CoversLevels(config.bots.damageMultipliers,
                     static_cast<std::size_t>(std::max(config.game.playerMaxLevel, 0)) + 1,
                     "bots.damageMultipliers");
  rules.Positive(config.enemies.fly.spawnerDelay, "enemies.fly.spawnerDelay");
  rules.Positive(config.enemies.spider.spawnerDelay, "enemies.spider.spawnerDelay");
  rules.Positive(config.enemies.wasp.spawnerDelay, "enemies.wasp.spawnerDelay");
}

void CheckItemLevels(Rules& rules, const GameConfig& config, const GameAssets& assets) {
  // The durations are one list shared by all kinds, so the longest kind sets the length required
  // further down.
  std::size_t mostPowerUpLevels = 0;
  for (std::size_t i = 0; i < assets.powerUps.size(); ++i) {
    const std::size_t levels = assets.powerUps[i].levels.size();
    mostPowerUpLevels = std::max(mostPowerUpLevels, levels);
    rules.Require(levels <= GameConfigValidator::kMaxItemLevels, "powerUps[" + std::to_string(i) + "].levels",
                  "more levels than the shop and crates can hold");
  }
  for (std::size_t i = 0; i < assets.upgrades.size(); ++i)
    rules.Require(assets.upgrades[i].levels.size() <= GameConfigValidator::kMaxItemLevels,
                  "upgrades[" + std::to_string(i) + "].levels",
                  "more levels than the shop and crates can hold");
  rules.CoversLevels(config.powerUps.durationsPerLevel, mostPowerUpLevels, "powerUps.durationsPerLevel");
  // A weapon pickup gives the weapon at the collector's level, which runs from 0 to playerMaxLevel.
  const auto fighterLevels = static_cast<std::size_t>(std::max(config.game.playerMaxLevel, 0)) + 1;
  // Here the catalogue is measured against the config: a higher playerMaxLevel is refused if any
  // weapon has too few levels for it.
  for (std::size_t i = 0; i < assets.weapons.size(); ++i)
    rules.CoversLevels(assets.weapons[i].levels, fighterLevels, "weapons[" + std::to_string(i) + "].levels");
  // The HUD, the overhead displays and the result screen show the rank icon of the fighter's level.
  rules.CoversLevels(assets.ranksIcons, fighterLevels, "ranksIcons");
}

void CheckLootTable(Rules& rules, const GameConfig::LootTable& table, const std::string& field) {
  // A weight of 0 is allowed and simply rules that outcome out.
  for (std::int32_t weight : {table.nothingLootValue, table.heartLootValue, table.coinLootValue,
                              table.powerUPLootValue, table.weaponLootValue})
    rules.Require(weight >= 0, field, "negative weight");
  rules.Require(table.minCoins >= 0 && table.minCoins <= table.maxCoins, field + ".minCoins",
                "must be between 0 and maxCoins");
}

// The tutorial box and player tables are left out, as no drop uses them; a record with odd values
// there is still accepted.
void CheckLoots(Rules& rules, const GameConfig& config, const GameAssets& assets) {
  const auto& loots = config.loots;
  CheckLootTable(rules, loots.boxLootTable, "loots.boxLootTable");
  CheckLootTable(rules, loots.flyLootTable, "loots.flyLootTable");
  CheckLootTable(rules, loots.spiderLootTable, "loots.spiderLootTable");
  CheckLootTable(rules, loots.waspLootTable, "loots.waspLootTable");
  rules.CoversLevels(loots.heartsLootChances, LevelCount(assets, Types::UpgradeId::HeartDrop),
                     "loots.heartsLootChances");
  // Covers every element, including those beyond the reachable upgrade levels.
  for (std::size_t i = 0; i < loots.heartsLootChances.size(); ++i)
    rules.Require(loots.heartsLootChances[i].chances.size() >= assets.collectiblesHearts.size(),
                  "loots.heartsLootChances[" + std::to_string(i) + "].chances",
                  "fewer weights than heart kinds");
  rules.CoversLevels(loots.coinsLootBonuses, LevelCount(assets, Types::UpgradeId::CoinsDrop),
                     "loots.coinsLootBonuses");
}

void CheckShop(Rules& rules, const GameConfig& config, const GameAssets& assets) {
  const auto& shop = config.shop;
  // Only pairs that exist on both sides count: with 4 costs and 3 crate items in the catalogue,
  // crateNumber needs 3 entries.
  rules.PairedAtLeast(shop.crateNumber.size(), std::min(shop.crateCosts.size(), assets.crateShopItems.size()),
                      "shop.crateNumber");
  rules.PairedAtLeast(shop.crateNumberOfItems.size(),
                      std::min(shop.crateLootChances.size(), assets.crateBoxes.size()),
                      "shop.crateNumberOfItems");
  // The weights a random crate is drawn with, once the shop record is copied in.
  std::int64_t total = 0;
  // A crate without an entry in the shop list keeps its catalogue weight. With three crates, shop
  // weights 50 and 30 and a catalogue weight of 20 for the third, the total is 100. Shop entries
  // past the last crate are not looked at.
  for (std::size_t i = 0; i < assets.crateBoxes.size(); ++i) {
    const std::int32_t chance =
        i < shop.crateLootChances.size() ? shop.crateLootChances[i] : assets.crateBoxes[i].lootChance;
    rules.Require(chance >= 0, "shop.crateLootChances", "negative weight");
    total += chance;
  }
  // A catalogue with no crates fails here too, as its total stays 0.
  rules.Require(total > 0, "shop.crateLootChances", "the crate weights sum to 0");
  // A negative price would pay the player for buying.
  const auto noNegative = [&rules](const std::vector<std::int32_t>& prices, const std::string& field) {
    for (std::int32_t price : prices)
      rules.Require(price >= 0, field, "negative price " + std::to_string(price));
  };
  noNegative(shop.crateCosts, "shop.crateCosts");
  noNegative(shop.characterCosts, "shop.characterCosts");
  noNegative(shop.weaponCosts, "shop.weaponCosts");
  // The message names the list and the price but not which element held it.
  for (const auto& levels : shop.upgradeCosts) noNegative(levels.levels, "shop.upgradeCosts");
  for (const auto& levels : shop.powerUpCosts) noNegative(levels.levels, "shop.powerUpCosts");
}

}  // namespace

// An empty result means that every rule holds; MergeRecord relies on this to decide whether to
// commit its copy.
std::string GameConfigValidator::Check(const GameConfig& config, const GameAssets& assets) {
  Rules rules;
  CheckGame(rules, config, assets);
  CheckFighters(rules, config, assets);
  CheckItemLevels(rules, config, assets);
  CheckLoots(rules, config, assets);
  CheckShop(rules, config, assets);
  return rules.error();
}

}  // namespace Game
