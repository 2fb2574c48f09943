#pragma once
// Game::GameAssets: the catalogue of everything the player can own or the game spawns by id.
//
// Each list is indexed by its identifier enumeration (characters by CharacterId, weapons by WeaponId,
// ...), and FromDocument refuses a catalogue whose list lengths differ from their enumerations or whose
// weapons, power-ups or upgrades have no level, so GetCharacter(id) and friends never index past a list
// for a valid id. Template references load when the catalogue loads: a missing template is a load
// error. Only ApplyConfig changes a loaded catalogue (prices, crate counts and weights, diamond amounts).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Template.h"
#include "game/core/GameConfig.h"
#include "game/types/Character.h"

namespace Game {

class GameAssets {
 public:
  using TemplateRef = Engine::AssetRef<Engine::Template>;

  struct WeaponAsset {
    std::string name;
    std::string descrition;
    Types::WeaponGfx gfxs;
    std::vector<TemplateRef> levels;  // index = weapon level; bots use level 0
    std::int32_t hardCurrencyPrice = 0;
    template <typename L>
    static void DescribeFields(L& l) {
      l.field("name", &WeaponAsset::name)
          .field("descrition", &WeaponAsset::descrition)
          .field("gfxs", &WeaponAsset::gfxs)
          .field("levels", &WeaponAsset::levels)
          .field("hardCurrencyPrice", &WeaponAsset::hardCurrencyPrice);
    }
  };

  struct PowerUpAsset {
    struct Level {
      TemplateRef prefab;
      std::int32_t hardCurrencyPrice = 0;
      template <typename L>
      static void DescribeFields(L& l) {
        l.field("prefab", &Level::prefab).field("hardCurrencyPrice", &Level::hardCurrencyPrice);
      }
    };
    std::string name;
    std::string descrition;
    Types::PowerUpGfx gfxs;
    std::vector<Level> levels;
    template <typename L>
    static void DescribeFields(L& l) {
      l.field("name", &PowerUpAsset::name)
          .field("descrition", &PowerUpAsset::descrition)
          .field("gfxs", &PowerUpAsset::gfxs)
          .field("levels", &PowerUpAsset::levels);
    }
  };

  struct UpgradeAsset {
    using Id = Types::UpgradeId;
    // Level 0 is the state before any purchase; its price is never charged.
    struct Level {
      std::int32_t hardCurrencyPrice = 0;
      template <typename L>
      static void DescribeFields(L& l) {
        l.field("hardCurrencyPrice", &Level::hardCurrencyPrice);
      }
    };
    std::string name;
    std::string descrition;
    std::string preview;
    std::vector<Level> levels;
    template <typename L>
    static void DescribeFields(L& l) {
      l.field("name", &UpgradeAsset::name)
          .field("descrition", &UpgradeAsset::descrition)
          .field("preview", &UpgradeAsset::preview)
          .field("levels", &UpgradeAsset::levels);
    }
  };

  struct DiamondPackAsset {
    using Id = Types::DiamondPackId;
    std::string name;
    std::string preview;
    std::int32_t diamondAmount = 0;
    template <typename L>
    static void DescribeFields(L& l) {
      l.field("name", &DiamondPackAsset::name)
          .field("preview", &DiamondPackAsset::preview)
          .field("diamondAmount", &DiamondPackAsset::diamondAmount);
    }
  };

  struct CrateBoxAsset {
    using Id = Types::CrateBoxId;
    Id id = Id::Bronze;
    std::string name;
    std::int32_t lootChance = 0;
    std::int32_t numberOfItems = 0;
    std::vector<std::string> states;
    template <typename L>
    static void DescribeFields(L& l) {
      l.field("id", &CrateBoxAsset::id)
          .field("name", &CrateBoxAsset::name)
          .field("lootChance", &CrateBoxAsset::lootChance)
          .field("numberOfItems", &CrateBoxAsset::numberOfItems)
          .field("states", &CrateBoxAsset::states);
    }
  };

  struct CrateShopItemAsset {
    using Id = Types::CrateShopItemId;
    std::string name;
    std::string preview;
    std::int32_t numberOfBoxes = 0;
    std::int32_t softCurrencyPrice = 0;
    template <typename L>
    static void DescribeFields(L& l) {
      l.field("name", &CrateShopItemAsset::name)
          .field("preview", &CrateShopItemAsset::preview)
          .field("numberOfBoxes", &CrateShopItemAsset::numberOfBoxes)
          .field("softCurrencyPrice", &CrateShopItemAsset::softCurrencyPrice);
    }
  };

  // The mixer asset; a path until the audio layer's mixer asset can be referenced.
  std::string audioMixer;
  TemplateRef player;
  std::vector<Types::Character> characters;
  std::vector<WeaponAsset> weapons;
  std::vector<PowerUpAsset> powerUps;
  std::vector<UpgradeAsset> upgrades;
  std::vector<DiamondPackAsset> diamondsPack;
  std::vector<CrateBoxAsset> crateBoxes;
  std::vector<CrateShopItemAsset> crateShopItems;
  TemplateRef collectibleWeapon;
  TemplateRef collectiblePowerUp;
  std::vector<TemplateRef> collectiblesHearts;
  std::vector<TemplateRef> collectiblesCoins;
  TemplateRef botSpawnMarker, botSpawnFx;
  TemplateRef killFeedback, mobKillFeedback;
  std::vector<std::string> splasherSprites;
  std::vector<std::string> ranksIcons;

  template <typename L>
  static void DescribeFields(L& l) {
    using S = GameAssets;
    l.field("audioMixer", &S::audioMixer)
        .field("player", &S::player)
        .field("characters", &S::characters)
        .field("weapons", &S::weapons)
        .field("powerUps", &S::powerUps)
        .field("upgrades", &S::upgrades)
        .field("diamondsPack", &S::diamondsPack)
        .field("crateBoxes", &S::crateBoxes)
        .field("crateShopItems", &S::crateShopItems)
        .field("collectibleWeapon", &S::collectibleWeapon)
        .field("collectiblePowerUp", &S::collectiblePowerUp)
        .field("collectiblesHearts", &S::collectiblesHearts)
        .field("collectiblesCoins", &S::collectiblesCoins)
        .field("botSpawnMarker", &S::botSpawnMarker)
        .field("botSpawnFx", &S::botSpawnFx)
        .field("killFeedback", &S::killFeedback)
        .field("mobKillFeedback", &S::mobKillFeedback)
        .field("splasherSprites", &S::splasherSprites)
        .field("ranksIcons", &S::ranksIcons);
  }

  [[nodiscard]] std::int32_t charactersCount() const { return static_cast<std::int32_t>(characters.size()); }
  [[nodiscard]] std::int32_t weaponsCount() const { return static_cast<std::int32_t>(weapons.size()); }
  [[nodiscard]] std::int32_t powerUpsCount() const { return static_cast<std::int32_t>(powerUps.size()); }
  [[nodiscard]] const Types::Character& GetCharacter(std::int32_t id) const {
    return characters.at(static_cast<std::size_t>(id));
  }

  // Copies the shop record's prices and crate values over the authored ones, index by index up to the
  // shorter of each pair of lists; entries past it keep their values.
  void ApplyConfig(const GameConfig::ShopConfig& config);

  // Reads the authored catalogue and checks its shape; throws Engine::LoadError naming the field.
  [[nodiscard]] static GameAssets FromDocument(const nlohmann::json& document, const std::string& file);
  // The shape rules on their own (list lengths, at least one level); empty when they hold.
  [[nodiscard]] std::string ShapeError() const;
};

}  // namespace Game
