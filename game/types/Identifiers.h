#pragma once
// The identifier enumerations every part of the game shares. Their numeric values are stored in the
// preferences, the save file and the data files, so they never change; catalogue lists are indexed by
// them, so list order and enumeration order agree. The classes that own them in the game's model
// (Player::Character::Id, AWeapon::Id, APowerUp::Id, AGameSceneManager::Mode, AMap::Map) alias these
// as nested types; the names here are also the names analytics events and scene loads use.
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/EnumNames.h"

namespace Game::Types {

enum class CharacterId : std::int32_t {
  Cat = 0,
  Kitty,
  Giraf,
  Deer,
  Racoon,
  Rabbit,
  Rhino,
  Squid,
  Squirel,
  Wolf
};

enum class WeaponId : std::int32_t {
  Pistol = 0,
  Uzi,
  Shotgun,
  BouncingGun,
  DualGun,
  RocketLauncher,
  FourWayGun,
  Gatling,
  Lazer,
  Sniper,
  Splasher,
  MissileLaucher,
};

enum class PowerUpId : std::int32_t {
  SpeedUp = 0,
  FireRateUp,
  PickupMagnet,
  Shield,
  PickupMultiplier,
  InfiniteAmmo,
  Vampirisme
};

enum class UpgradeId : std::int32_t {
  ChestCapacity = 0,
  CoinsDrop,
  HeartDrop,
  CoinSaver,
  BankInterest,
  StartWithWeapon
};

enum class CrateBoxId : std::int32_t { Bronze = 0, Silver, Gold };

enum class CrateShopItemId : std::int32_t { Level1 = 0, Level2, Level3, Tutorial };

enum class DiamondPackId : std::int32_t { Level1 = 0, Level2, Level3 };

// The kind of a crate reward.
enum class UnlockableKind : std::int32_t { Weapon = 0, PowerUp, Upgrade, HardCurrency };

// A match mode; its name is the match scene's name.
enum class GameMode : std::int32_t { Normal = 0 };

// An arena; its name is the arena scene's name.
enum class MapId : std::int32_t { ArenaA = 0, ArenaB = 1 };

// The interface language; its name is the localization column and the term of its display name.
enum class Language : std::int32_t { English = 0, French };

// Number of values of a contiguous identifier enumeration (0 ... count - 1).
template <Engine::NamedEnum E>
[[nodiscard]] constexpr std::int32_t EnumCount() {
  return static_cast<std::int32_t>(std::size(Engine::EnumNames<E>::entries));
}

// The value when `raw` is one of the enumeration's values, else nullopt (stored data are outside data).
template <Engine::NamedEnum E>
[[nodiscard]] constexpr std::optional<E> EnumFromInt(std::int64_t raw) {
  if (raw < 0 || raw >= EnumCount<E>()) return std::nullopt;
  return static_cast<E>(raw);
}

// The value `step` places after `value` (before it when negative), wrapping around: a carousel's next and
// previous.
template <Engine::NamedEnum E>
[[nodiscard]] constexpr E EnumStep(E value, std::int32_t step) {
  const std::int32_t count = EnumCount<E>();
  return static_cast<E>(((static_cast<std::int32_t>(value) + step) % count + count) % count);
}

}  // namespace Game::Types

template <>
struct Engine::EnumNames<Game::Types::CharacterId> {
  using E = Game::Types::CharacterId;
  static constexpr EnumEntry<E> entries[] = {
      {E::Cat, "Cat"},         {E::Kitty, "Kitty"},   {E::Giraf, "Giraf"}, {E::Deer, "Deer"},
      {E::Racoon, "Racoon"},   {E::Rabbit, "Rabbit"}, {E::Rhino, "Rhino"}, {E::Squid, "Squid"},
      {E::Squirel, "Squirel"}, {E::Wolf, "Wolf"}};
};

template <>
struct Engine::EnumNames<Game::Types::WeaponId> {
  using E = Game::Types::WeaponId;
  static constexpr EnumEntry<E> entries[] = {
      {E::Pistol, "Pistol"},           {E::Uzi, "Uzi"},           {E::Shotgun, "Shotgun"},
      {E::BouncingGun, "BouncingGun"}, {E::DualGun, "DualGun"},   {E::RocketLauncher, "RocketLauncher"},
      {E::FourWayGun, "FourWayGun"},   {E::Gatling, "Gatling"},   {E::Lazer, "Lazer"},
      {E::Sniper, "Sniper"},           {E::Splasher, "Splasher"}, {E::MissileLaucher, "MissileLaucher"}};
};

template <>
struct Engine::EnumNames<Game::Types::PowerUpId> {
  using E = Game::Types::PowerUpId;
  static constexpr EnumEntry<E> entries[] = {{E::SpeedUp, "SpeedUp"},
                                             {E::FireRateUp, "FireRateUp"},
                                             {E::PickupMagnet, "PickupMagnet"},
                                             {E::Shield, "Shield"},
                                             {E::PickupMultiplier, "PickupMultiplier"},
                                             {E::InfiniteAmmo, "InfiniteAmmo"},
                                             {E::Vampirisme, "Vampirisme"}};
};

template <>
struct Engine::EnumNames<Game::Types::UpgradeId> {
  using E = Game::Types::UpgradeId;
  static constexpr EnumEntry<E> entries[] = {
      {E::ChestCapacity, "ChestCapacity"}, {E::CoinsDrop, "CoinsDrop"},
      {E::HeartDrop, "HeartDrop"},         {E::CoinSaver, "CoinSaver"},
      {E::BankInterest, "BankInterest"},   {E::StartWithWeapon, "StartWithWeapon"}};
};

template <>
struct Engine::EnumNames<Game::Types::CrateBoxId> {
  using E = Game::Types::CrateBoxId;
  static constexpr EnumEntry<E> entries[] = {{E::Bronze, "Bronze"}, {E::Silver, "Silver"}, {E::Gold, "Gold"}};
};

template <>
struct Engine::EnumNames<Game::Types::CrateShopItemId> {
  using E = Game::Types::CrateShopItemId;
  static constexpr EnumEntry<E> entries[] = {
      {E::Level1, "Level1"}, {E::Level2, "Level2"}, {E::Level3, "Level3"}, {E::Tutorial, "Tutorial"}};
};

template <>
struct Engine::EnumNames<Game::Types::DiamondPackId> {
  using E = Game::Types::DiamondPackId;
  static constexpr EnumEntry<E> entries[] = {
      {E::Level1, "Level1"}, {E::Level2, "Level2"}, {E::Level3, "Level3"}};
};

template <>
struct Engine::EnumNames<Game::Types::UnlockableKind> {
  using E = Game::Types::UnlockableKind;
  static constexpr EnumEntry<E> entries[] = {{E::Weapon, "Weapon"},
                                             {E::PowerUp, "PowerUp"},
                                             {E::Upgrade, "Upgrade"},
                                             {E::HardCurrency, "HardCurrency"}};
};

template <>
struct Engine::EnumNames<Game::Types::GameMode> {
  static constexpr EnumEntry<Game::Types::GameMode> entries[] = {{Game::Types::GameMode::Normal, "Normal"}};
};

template <>
struct Engine::EnumNames<Game::Types::MapId> {
  using E = Game::Types::MapId;
  static constexpr EnumEntry<E> entries[] = {{E::ArenaA, "ArenaA"}, {E::ArenaB, "ArenaB"}};
};

template <>
struct Engine::EnumNames<Game::Types::Language> {
  using E = Game::Types::Language;
  static constexpr EnumEntry<E> entries[] = {{E::English, "English"}, {E::French, "French"}};
};
