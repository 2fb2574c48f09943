#pragma once
// Game::CloudDatasGraph: the progress record as the object graph the save file stores, in both
// directions. The class names, member names and order, enum classes and library name are part of the
// file format (files written by the standard .NET serializer for the same classes must load), so they
// live here and nowhere else.
//
// ToDocument writes the whole graph, derived lists included. FromDocument trusts nothing: a wrong root
// class, a member missing or of another type, an object of the wrong class or a list that does not fit
// its array is one Engine::Nrbf::Error. Entries the game cannot use (a null inside `_size`, an id outside
// its enumeration) are dropped and counted, not fatal, so one bad entry does not cost the whole save.
// The derived lists (allCharacters, allWeapons, allPowerUps, unlockables) are checked but not kept:
// the load rebuilds them.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/serialization/nrbf/Document.h"
#include "game/core/GameDatas.h"

namespace Game {

class CloudDatasGraph {
 public:
  static constexpr std::string_view kLibrary =
      "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr std::string_view kCloudDatasClass = "Game.GameDatas+CloudDatas";
  static constexpr std::string_view kUnlockableItemsClass = "Game.GameDatas+UnlockableItems";
  static constexpr std::string_view kCharacterClass = "Game.GameDatas+UnlockableItems+Character";
  static constexpr std::string_view kWeaponClass = "Game.GameDatas+UnlockableItems+Weapon";
  static constexpr std::string_view kPowerUpClass = "Game.GameDatas+UnlockableItems+PowerUp";
  static constexpr std::string_view kUpgradeClass = "Game.GameDatas+UnlockableItems+Upgrade";
  static constexpr std::string_view kUnlockablesClass = "Game.GameDatas+UnlockableItems+Unlockables";
  static constexpr std::string_view kCharacterIdEnum = "Game.Entities.Player+Character+Id";
  static constexpr std::string_view kWeaponIdEnum = "Game.Entities.Weapons.AWeapon+Id";
  static constexpr std::string_view kPowerUpIdEnum = "Game.PowerUps.APowerUp+Id";
  static constexpr std::string_view kUpgradeIdEnum = "Game.GameAssets+UpgradeAsset+Id";
  static constexpr std::string_view kDiamondPackIdEnum = "Game.GameAssets+DiamondPackAsset+Id";

  struct Loaded {
    struct Drops {
      std::int32_t count = 0;
      std::string first;  // why the first entry was dropped; empty when none was
    };
    GameDatas::CloudDatas datas;
    Drops drops;
  };

  [[nodiscard]] static Engine::Nrbf::Document ToDocument(const GameDatas::CloudDatas& datas);
  // Throws Engine::Nrbf::Error.
  [[nodiscard]] static Loaded FromDocument(const Engine::Nrbf::Document& document);

  // The name of an enum value of one of the stored enumerations; empty when the class is not one of
  // them or the value has no name.
  [[nodiscard]] static std::string EnumName(std::string_view enumClass, std::int32_t value);
};

}  // namespace Game
