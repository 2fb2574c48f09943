// The catalogue's shape checks and the price copy over uneven lists.
#include <functional>
#include <nlohmann/json.hpp>

#include "tests/game/core/GameCoreTestSupport.h"

namespace GameCoreTest {
namespace {

using Game::GameConfig;

// Checks how the catalogue takes its prices from the shop configuration and how it refuses a
// malformed document. The price tests load the authored catalogue, call ApplyConfig and read
// single offers, including ones that no configured value should reach. The shape test breaks a
// copy of the JSON document in one place at a time and expects FromDocument to throw a LoadError
// that names the place.
TEST(GameAssets, PriceCopyStopsAtTheShorterListOfEachPair) {
  Game::GameAssets assets = AuthoredAssets();
  // Marker values: an offer that still holds 7 or 8 afterwards was not written by the copy.
  for (auto& offer : assets.crateShopItems) offer.softCurrencyPrice = 7;
  for (auto& offer : assets.crateShopItems) offer.numberOfBoxes = 8;
  GameConfig::ShopConfig shop;
  // Two costs reach offers 0 and 1; offer 2 keeps its 7.
  shop.crateCosts = {100, 200};
  shop.crateNumber = {1, 2, 3, 4, 5};
  shop.powerUpCosts = {GameConfig::Levels{{10, 11, 12, 13, 14, 15}}};
  // The first upgrade gets a price for level 0 only, and the second has an empty list, which must
  // be accepted as well.
  shop.upgradeCosts = {GameConfig::Levels{{1}}, GameConfig::Levels{}};
  shop.diamondLootValues = {3, 4, 5, 6};
  // Read before the copy, since level 1 has no configured price and must keep this one.
  const auto untouchedUpgradePrice = assets.upgrades[0].levels[1].hardCurrencyPrice;
  assets.ApplyConfig(shop);

  EXPECT_EQ(assets.crateShopItems[0].softCurrencyPrice, 100);
  EXPECT_EQ(assets.crateShopItems[1].numberOfBoxes, 2);
  EXPECT_EQ(assets.crateShopItems[2].softCurrencyPrice, 7);
  // Keeps the marker although crateNumber holds a fourth value.
  EXPECT_EQ(assets.crateShopItems[3].numberOfBoxes, 8);
  ASSERT_EQ(assets.powerUps[0].levels.size(), 4u);  // six prices, four levels: the rest is ignored
  EXPECT_EQ(assets.powerUps[0].levels[3].hardCurrencyPrice, 13);
  EXPECT_EQ(assets.upgrades[0].levels[0].hardCurrencyPrice, 1);
  EXPECT_EQ(assets.upgrades[0].levels[1].hardCurrencyPrice, untouchedUpgradePrice);
  EXPECT_EQ(assets.diamondsPack[2].diamondAmount, 5);
}

TEST(GameAssets, AuthoredPricesLandOnEveryOfferIncludingTheTutorialCrate) {
  Game::GameAssets assets = AuthoredAssets();
  const GameConfig config = AuthoredConfig();
  assets.ApplyConfig(config.shop);
  // The enum value serves directly as the index, both in the offers and in the costs.
  const auto tutorial = static_cast<std::size_t>(Game::Types::CrateShopItemId::Tutorial);
  EXPECT_EQ(assets.crateShopItems[tutorial].softCurrencyPrice, config.shop.crateCosts[tutorial]);
  EXPECT_EQ(assets.crateBoxes[2].lootChance, config.shop.crateLootChances[2]);
  EXPECT_EQ(assets.characters[9].hardCurrencyPrice, config.shop.characterCosts[9]);
}

TEST(GameAssets, CatalogueOfTheWrongShapeIsALoadError) {
  nlohmann::json document = Engine::SceneLoader::ReadDocument(
      Engine::AssetDatabase::Get().Resolve("catalogue/GameAssets.json").string());
  const std::vector<std::pair<std::string, std::function<void(nlohmann::json&)>>> cases = {
      {"characters", [](nlohmann::json& d) { d["characters"].erase(0); }},
      {"weapons[3].levels", [](nlohmann::json& d) { d["weapons"][3]["levels"] = nlohmann::json::array(); }},
      {"crateBoxes[1].id", [](nlohmann::json& d) { d["crateBoxes"][1]["id"] = "Gold"; }},
      {"Missing.json", [](nlohmann::json& d) { d["player"] = "templates/placeholders/Missing.json"; }},
  };
  for (const auto& [needle, breakIt] : cases) {
    // Each case breaks a fresh copy, so the reported place belongs to that case alone.
    nlohmann::json broken = document;
    breakIt(broken);
    try {
      (void)Game::GameAssets::FromDocument(broken, "GameAssets.json");
      // Reached only when the broken document loads without an exception.
      ADD_FAILURE() << needle;
    } catch (const Engine::LoadError& error) {
      // Looks for the place within the message, so the wording around it may change. An exception
      // of another type is not caught and fails the test.
      EXPECT_NE(std::string(error.what()).find(needle), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace GameCoreTest
