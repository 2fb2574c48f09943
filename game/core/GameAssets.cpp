/*
 * Builds the catalogue from its JSON document, checks its shape and later lays shop values over
 * it. FromDocument fills the fields through RecordJson and hands the catalogue out only if
 * ShapeError finds nothing. ApplyConfig then overwrites numbers in place and never changes a
 * list's length, so a shape that held at load still holds. It assigns values instead of adjusting
 * them, so applying the same record twice gives the same result.
 */
#include "game/core/GameAssets.h"

#include <algorithm>

#include "engine/core/LoadError.h"
#include "game/core/RecordAsset.h"
#include "game/core/RecordJson.h"

namespace Game {

namespace {

// Exists for its initialiser, which registers the loader during static initialisation. Nothing
// reads the value, hence the attribute.
[[maybe_unused]] const bool registered = RecordAsset<GameAssets>::RegisterLoader();

std::size_t Shorter(std::size_t a, std::size_t b) {
  return std::min(a, b);
}

// Pairs items by position and then levels by position, level 0 included. With 4 costs for an item
// of 5 levels, levels 0 to 3 are overwritten and level 4 keeps its authored price.
template <typename Entry>
void CopyLevelPrices(const std::vector<GameConfig::Levels>& prices, std::vector<Entry>& items) {
  for (std::size_t i = 0; i < Shorter(prices.size(), items.size()); ++i) {
    auto& levels = items[i].levels;
    const auto& costs = prices[i].levels;
    for (std::size_t j = 0; j < Shorter(levels.size(), costs.size()); ++j)
      levels[j].hardCurrencyPrice = costs[j];
  }
}

// Compares for equality, so a list that is too long is refused as well as one that is too short.
template <typename E, typename List>
std::string CountError(const char* field, const List& list) {
  const auto wanted = static_cast<std::size_t>(Types::EnumCount<E>());
  if (list.size() == wanted) return {};
  return std::string(field) + ": " + std::to_string(list.size()) + " entries, the game has " +
         std::to_string(wanted);
}

// Reports the first entry without a level, by index. An empty list passes here; its length is
// CountError's concern.
template <typename List>
std::string NoLevelError(const char* field, const List& list) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].levels.empty()) return std::string(field) + "[" + std::to_string(i) + "].levels: no level";
  return {};
}

}  // namespace

void GameAssets::ApplyConfig(const GameConfig::ShopConfig& config) {
  // The partner lists (crateNumber, crateNumberOfItems) are at least as long: the validator says so.
  for (std::size_t i = 0; i < Shorter(config.crateCosts.size(), crateShopItems.size()); ++i) {
    crateShopItems[i].softCurrencyPrice = config.crateCosts[i];
    // The loop bound does not cover this partner list, so `at` throws std::out_of_range if it is
    // shorter, leaving the earlier entries already changed.
    crateShopItems[i].numberOfBoxes = config.crateNumber.at(i);
  }
  for (std::size_t i = 0; i < Shorter(config.crateLootChances.size(), crateBoxes.size()); ++i) {
    crateBoxes[i].lootChance = config.crateLootChances[i];
    crateBoxes[i].numberOfItems = config.crateNumberOfItems.at(i);
  }
  for (std::size_t i = 0; i < Shorter(config.characterCosts.size(), characters.size()); ++i)
    characters[i].hardCurrencyPrice = config.characterCosts[i];
  for (std::size_t i = 0; i < Shorter(config.weaponCosts.size(), weapons.size()); ++i)
    weapons[i].hardCurrencyPrice = config.weaponCosts[i];
  CopyLevelPrices(config.upgradeCosts, upgrades);
  CopyLevelPrices(config.powerUpCosts, powerUps);
  for (std::size_t i = 0; i < Shorter(config.diamondLootValues.size(), diamondsPack.size()); ++i)
    diamondsPack[i].diamondAmount = config.diamondLootValues[i];
}

std::string GameAssets::ShapeError() const {
  // All ten checks run before the loop starts, and the first message in this order is returned.
  // Only one problem is reported at a time.
  for (const std::string& error :
       {CountError<Types::CharacterId>("characters", characters),
        CountError<Types::WeaponId>("weapons", weapons), CountError<Types::PowerUpId>("powerUps", powerUps),
        CountError<Types::UpgradeId>("upgrades", upgrades),
        CountError<Types::DiamondPackId>("diamondsPack", diamondsPack),
        CountError<Types::CrateBoxId>("crateBoxes", crateBoxes),
        CountError<Types::CrateShopItemId>("crateShopItems", crateShopItems),
        NoLevelError("weapons", weapons), NoLevelError("powerUps", powerUps),
        NoLevelError("upgrades", upgrades)})
    if (!error.empty()) return error;
  // Boxes carry their own id, which must equal their position. A box at index 2 whose id has the
  // value 1 is reported as `crateBoxes[2].id`. As the length is already checked, passing means
  // each position holds its own id, with no duplicates.
  for (std::size_t i = 0; i < crateBoxes.size(); ++i)
    if (static_cast<std::size_t>(crateBoxes[i].id) != i)
      return "crateBoxes[" + std::to_string(i) + "].id: out of order";
  return {};
}

GameAssets GameAssets::FromDocument(const nlohmann::json& document, const std::string& file) {
  GameAssets catalogue;
  RecordJson::Read(document, catalogue, file);
  if (const std::string error = catalogue.ShapeError(); !error.empty())
    throw Engine::LoadError(file + ": " + error);
  return catalogue;
}

}  // namespace Game
