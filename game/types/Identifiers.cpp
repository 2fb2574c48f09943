/*
 * Compile-time checks that the name tables of the identifier enumerations are in value order;
 * nothing here runs in the game.
 */
#include "game/types/Identifiers.h"

namespace Game::Types {

// Catalogue lists are indexed by these values, so every table must list its values 0, 1, 2, ... in order.
template <Engine::NamedEnum E>
constexpr bool ListedInValueOrder() {
  // Each entry must equal its position, so a table holding 0, 2 fails at its second entry.
  std::int32_t expected = 0;
  for (const auto& entry : Engine::EnumNames<E>::entries)
    if (static_cast<std::int32_t>(entry.value) != expected++) return false;
  return true;
}

// The counts are table sizes, so adding an entry means updating the number here too.
static_assert(ListedInValueOrder<CharacterId>() && EnumCount<CharacterId>() == 10);
static_assert(ListedInValueOrder<WeaponId>() && EnumCount<WeaponId>() == 12);
static_assert(ListedInValueOrder<PowerUpId>() && EnumCount<PowerUpId>() == 7);
static_assert(ListedInValueOrder<UpgradeId>() && EnumCount<UpgradeId>() == 6);
static_assert(ListedInValueOrder<CrateBoxId>() && ListedInValueOrder<CrateShopItemId>());
static_assert(ListedInValueOrder<DiamondPackId>() && ListedInValueOrder<UnlockableKind>());
static_assert(ListedInValueOrder<GameMode>() && ListedInValueOrder<MapId>() &&
              ListedInValueOrder<Language>());

}  // namespace Game::Types
