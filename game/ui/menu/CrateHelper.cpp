/*
 * Draws crate contents by weighted chance and applies them to the player data. A draw picks the
 * crate's kind, copies the player's pool once, then takes one reward after another from that copy,
 * so each pick changes the weights of the next. Drawing only reads the player data; GrantRewards
 * is the step that writes them, and it may also rewrite the crate's rewards, so a crate should be
 * shown after granting. The overloads without sources or data pass in the game root's and share
 * the same code.
 */
#include "game/ui/menu/CrateHelper.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Random.h"
#include "game/core/GameAssets.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/types/MathHelper.h"

namespace Game::Helpers {

namespace {

using Types::DiamondPackId;
using Types::UnlockableKind;
using Reward = CrateHelper::CrateReward;

template <typename Id>
std::int32_t Raw(Id id) {
  return static_cast<std::int32_t>(id);
}

template <typename Id>
std::size_t Index(Id id) {
  return static_cast<std::size_t>(id);
}

// Weights are computed in single precision and truncated toward zero.
std::int32_t Truncated(float value) {
  return static_cast<std::int32_t>(value);
}

// Two to the power of times, used as a divisor: 3 gives 8, so a weight of 100 falls to 12 after
// truncation.
float Halvings(std::int32_t times) {
  return std::exp2(static_cast<float>(times));
}

std::int32_t PowerUpLevel(const GameDatas& datas, Types::PowerUpId id) {
  return datas.powerUps().at(Index(id)).m_level;
}

std::int32_t UpgradeLevel(const GameDatas& datas, Types::UpgradeId id) {
  return datas.upgrades().at(Index(id)).m_level;
}

// The chance is divided by 1, 3, 5, 7 and so on as weapons are won beyond the default ones. With a
// configured chance of 40 and three such weapons, 40 / 7 = 5.7 gives 5. The floor of 1 keeps a
// weapon possible while the pool has one; an empty pool must give 0, because the draw then indexes
// the list.
std::int32_t WeaponWeight(const CrateHelper::Unlockables& pool, const CrateHelper::Sources& sources) {
  if (pool.weapons.empty()) return 0;
  const auto defaults = static_cast<std::int32_t>(sources.config.game.defaultUnlockedWeapons.size());
  const std::int32_t wonBeyondDefaults = std::max(0, sources.datas.unlockedWeaponsCount() - defaults);
  const float reciprocal = 1.0f / static_cast<float>(2 * wonBeyondDefaults + 1);
  return std::max(1, Truncated(reciprocal * static_cast<float>(sources.config.crates.weaponLootChance)));
}

std::int32_t PowerUpWeight(const CrateHelper::Unlockables& pool, const CrateHelper::Sources& sources) {
  if (pool.powerUps.empty()) return 0;
  float sum = 0;
  // The sum covers only the power-ups left in the pool, but it is divided by the number of all
  // power-ups, so the weight shrinks as the pool empties. Two left out of four, at levels 0 and 1,
  // give (1/2 + 1/4) / 4 = 0.1875; a chance of 40 then gives 7.
  for (Types::PowerUpId id : pool.powerUps) sum += 1.0f / Halvings(PowerUpLevel(sources.datas, id) + 1);
  const auto count = static_cast<float>(sources.datas.powerUps().size());
  const auto& crates = sources.config.crates;
  const std::int32_t chance =
      pool.weapons.empty() ? crates.powerUpNoWeaponLootChance : crates.powerUpLootChance;
  return std::max(1, Truncated(sum / count * static_cast<float>(chance)));
}

std::int32_t UpgradeWeight(const CrateHelper::Unlockables& pool, const CrateHelper::Sources& sources) {
  if (pool.upgrades.empty()) return 0;
  float sum = 0;
  // The exponent is the level itself, without the 1 added for power-ups, because upgrade levels
  // count from 1: the first level of either kind weighs 1/2.
  for (Types::UpgradeId id : pool.upgrades) sum += 1.0f / Halvings(UpgradeLevel(sources.datas, id));
  const auto count = static_cast<float>(sources.datas.upgrades().size());
  return std::max(1, Truncated(sum / count * static_cast<float>(sources.config.crates.upgradeLootChance)));
}

// Picks one of `candidates` by weights that halve with each level, and takes it out of the list. The
// caller's category weight is never 0 with an empty list, so the list has an entry. When every weight
// truncates to 0 (levels far beyond the authored ones) the pick is uniform rather than nothing.
template <typename Id, typename WeightOf>
Id TakeLevelWeighted(std::vector<Id>& candidates, WeightOf weightOf) {
  // Running totals of the weights. Weights 50, 25 and 12 give bounds 50, 75 and 87; a draw of 60
  // passes the first and stops at the second. A candidate of weight 0 repeats the bound before it
  // and so cannot be picked while another has weight.
  std::vector<std::int32_t> bounds;
  std::int32_t total = 0;
  for (Id id : candidates) {
    total += weightOf(id);
    bounds.push_back(total);
  }
  std::size_t chosen = 0;
  if (total == 0) {
    chosen = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(candidates.size())));
  } else {
    const std::int32_t drawn = Engine::Random::Range(0, total);
    while (drawn >= bounds[chosen]) ++chosen;
  }
  const Id id = candidates[chosen];
  candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(chosen));
  return id;
}

// One level over `owned`, or none when `owned` is already the highest of `levelCount` levels.
std::optional<std::int32_t> NextLevel(std::int32_t owned, std::size_t levelCount) {
  // With 5 levels, an owned 3 gives 4 and an owned 4 gives none, since the highest index is 4.
  const std::int32_t next = owned + 1;
  if (next >= static_cast<std::int32_t>(levelCount)) return std::nullopt;
  return next;
}

Reward DiamondPack(DiamondPackId pack) {
  return {UnlockableKind::HardCurrency, Raw(pack)};
}

}  // namespace

CrateHelper::Sources CrateHelper::RootSources() {
  return {GameManager::config(), GameManager::assets(), GameManager::datas()};
}

CrateHelper::Crate CrateHelper::GetTutorialCrate() {
  return {Types::CrateBoxId::Silver,
          {{UnlockableKind::PowerUp, Raw(Types::PowerUpId::FireRateUp)}, DiamondPack(DiamondPackId::Level3)}};
}

CrateHelper::Crate CrateHelper::GetRandomCrate(bool forceGold) {
  return GetRandomCrate(forceGold, RootSources());
}

CrateHelper::Crate CrateHelper::GetRandomCrate(bool forceGold, const Sources& sources) {
  const auto& kinds = sources.assets.crateBoxes;
  std::size_t kind = Index(Types::CrateBoxId::Gold);
  if (!forceGold) {
    std::int32_t total = 0;
    for (const auto& box : kinds) total += box.lootChance;
    // Adding 1 makes the draw run from 1 to the total, to match the inclusive bounds below. With
    // chances 70, 25 and 5, a draw of 70 stays on the first kind and 71 moves to the second. The
    // size check in the loop keeps the index on the last kind at worst.
    const std::int32_t drawn = Engine::Random::Range(0, total) + 1;
    kind = 0;
    for (std::int32_t upper = kinds[0].lootChance; drawn > upper && kind + 1 < kinds.size();)
      upper += kinds[++kind].lootChance;
  }
  Crate crate{kinds.at(kind).id, {}};
  // One copy serves the whole crate: copying inside the loop would bring taken items back and
  // allow duplicates.
  Unlockables pool = sources.datas.unlockablesItems().Copy();
  for (std::int32_t i = 0; i < kinds[kind].numberOfItems; ++i)
    crate.rewardList.push_back(GetRandomCrateReward(pool, sources));
  return crate;
}

CrateHelper::CrateReward CrateHelper::GetRandomCrateReward(Unlockables& pool) {
  return GetRandomCrateReward(pool, RootSources());
}

CrateHelper::CrateReward CrateHelper::GetRandomCrateReward(Unlockables& pool, const Sources& sources) {
  const auto& crates = sources.config.crates;
  // Each bound is the one before plus a category's weight. Weights 10, 20, 15, 30 and 10 give
  // bounds 10, 30, 45, 75 and 85: a draw of 46 to 75 is the Level2 pack, and 86 to 100 falls
  // through to Level1. An empty category adds 0, so its bound equals the previous one and its
  // branch cannot be entered; this is also why the draw starts at 1, not 0.
  const std::int32_t weapons = WeaponWeight(pool, sources);
  const std::int32_t powerUps = weapons + PowerUpWeight(pool, sources);
  const std::int32_t upgrades = powerUps + UpgradeWeight(pool, sources);
  const std::int32_t diamondsX5 = upgrades + crates.diamondX5LootChance;
  const std::int32_t diamondsX15 = diamondsX5 + crates.diamondX15LootChance;
  const std::int32_t drawn = Engine::Random::Range(0, 100) + 1;

  if (drawn <= weapons) {
    const auto index =
        static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(pool.weapons.size())));
    const Types::WeaponId id = pool.weapons[index];
    pool.weapons.erase(pool.weapons.begin() + static_cast<std::ptrdiff_t>(index));
    return {UnlockableKind::Weapon, Raw(id)};
  }
  if (drawn <= powerUps) {
    const auto id = TakeLevelWeighted(pool.powerUps, [&](Types::PowerUpId candidate) {
      // The same halving as in PowerUpWeight, scaled to integers: levels 0, 1 and 2 weigh 50, 25
      // and 12.
      return Truncated(100.0f / Halvings(PowerUpLevel(sources.datas, candidate) + 1));
    });
    return {UnlockableKind::PowerUp, Raw(id)};
  }
  if (drawn <= upgrades) {
    const auto id = TakeLevelWeighted(pool.upgrades, [&](Types::UpgradeId candidate) {
      return Truncated(100.0f / Halvings(UpgradeLevel(sources.datas, candidate)));
    });
    return {UnlockableKind::Upgrade, Raw(id)};
  }
  if (drawn <= diamondsX5) return DiamondPack(DiamondPackId::Level2);
  if (drawn <= diamondsX15) return DiamondPack(DiamondPackId::Level3);
  return DiamondPack(DiamondPackId::Level1);
}

void CrateHelper::GrantRewards(Crate& crate) {
  GrantRewards(crate, GameManager::datas(), GameManager::assets());
}

void CrateHelper::GrantRewards(Crate& crate, GameDatas& datas, const GameAssets& assets) {
  // By reference, because a reward may be replaced or given its level in the crate itself. Levels
  // are read from the player data on each pass, so a reward builds on those granted before it.
  for (CrateReward& reward : crate.rewardList) {
    std::optional<std::int32_t> level;
    switch (reward.type) {
      case UnlockableKind::Weapon:
        datas.UnlockWeapon(reward.id);
        break;
      case UnlockableKind::PowerUp:
        level = NextLevel(PowerUpLevel(datas, static_cast<Types::PowerUpId>(reward.id)),
                          assets.powerUps.at(Index(reward.id)).levels.size());
        if (level) datas.UnlockPowerUp(reward.id, *level);
        break;
      case UnlockableKind::Upgrade:
        level = NextLevel(UpgradeLevel(datas, static_cast<Types::UpgradeId>(reward.id)),
                          assets.upgrades.at(Index(reward.id)).levels.size());
        if (level) datas.UnlockUpgrade(reward.id, *level);
        break;
      case UnlockableKind::HardCurrency:
        break;
    }
    const bool levelled = reward.type == UnlockableKind::PowerUp || reward.type == UnlockableKind::Upgrade;
    // This must come before the currency test below, so that the replacement pack is paid out like
    // a drawn one. The new reward keeps the default grantedLevel of -1.
    if (levelled && !level) reward = DiamondPack(DiamondPackId::Level1);
    if (level) reward.grantedLevel = *level;
    if (reward.type == UnlockableKind::HardCurrency)
      datas.setHardCurrency(MathHelper::SaturatingAdd(
          datas.hardCurrency(), assets.diamondsPack.at(Index(reward.id)).diamondAmount));
  }
  datas.SaveDatas();
}

}  // namespace Game::Helpers
