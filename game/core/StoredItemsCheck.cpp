/*
 * Repairs the stored lists of owned items against the catalogue. Each list first loses its unknown
 * and repeated ids, and only then are levels checked, because those checks index by id. Every
 * change passes through one Repairs object, whose count is the answer and decides whether a
 * warning is logged.
 */
#include "game/core/StoredItemsCheck.h"

#include <algorithm>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "game/core/GameAssets.h"

namespace Game {

namespace {

using Items = GameDatas::UnlockableItems;

// Counts every repair but keeps the text of the first one only, so a badly damaged file still
// yields a single short log line.
class Repairs {
 public:
  void Note(std::string what) {
    if (count_++ == 0) first_ = std::move(what);
  }
  [[nodiscard]] std::int32_t count() const { return count_; }
  [[nodiscard]] const std::string& first() const { return first_; }

 private:
  std::int32_t count_ = 0;
  std::string first_;
};

std::int32_t Raw(auto id) {
  return static_cast<std::int32_t>(id);
}

// Drops entries whose id is not below `count` and every later entry of an id already seen.
template <class Entry>
void KeepKnownOnce(std::vector<Entry>& owned, std::int32_t count, const char* list, Repairs& repairs) {
  std::vector<bool> seen(static_cast<std::size_t>(std::max(count, 0)), false);
  // With a count of 3, the ids 2, 5, 2, 0 become 2, 0: 5 is out of range and the second 2 is
  // already marked in seen.
  std::erase_if(owned, [&](const Entry& entry) {
    const std::int32_t id = Raw(entry.m_id);
    if (id < 0 || id >= count) {
      repairs.Note(std::string(list) + " id " + std::to_string(id) + " is not in the catalogue");
      return true;
    }
    if (seen[static_cast<std::size_t>(id)]) {
      repairs.Note(std::string(list) + " id " + std::to_string(id) + " is owned twice");
      return true;
    }
    seen[static_cast<std::size_t>(id)] = true;
    return false;
  });
}

void ClampLevel(std::int32_t& level, std::int32_t highest, const std::string& what, Repairs& repairs) {
  // An item without levels gives a highest of -1, which is raised to 0 so the clamp bounds stay in
  // order and the level becomes 0.
  const std::int32_t clamped = std::clamp(level, 0, std::max(highest, 0));
  if (clamped == level) return;
  repairs.Note(what + " level " + std::to_string(level) + " clamped to " + std::to_string(clamped));
  level = clamped;
}

void RepairPowerUps(Items& items, const GameAssets& assets, Repairs& repairs) {
  // Must run before the loop, which uses the ids as indexes into the catalogue.
  KeepKnownOnce(items.unlockedPowerUps, assets.powerUpsCount(), "power-up", repairs);
  for (Items::PowerUp& owned : items.unlockedPowerUps) {
    const auto& levels = assets.powerUps[static_cast<std::size_t>(Raw(owned.m_id))].levels;
    ClampLevel(owned.m_level, static_cast<std::int32_t>(levels.size()) - 1,
               "power-up " + std::to_string(Raw(owned.m_id)), repairs);
  }
}

// The levels are read by list position, so each entry goes to the position of its id; a gap before the
// highest stored id becomes a level-0 entry.
void PlaceUpgradesById(std::vector<Items::Upgrade>& upgrades, Repairs& repairs) {
  // Relies on KeepKnownOnce having removed negative and repeated ids. Stored ids 2, 0 give a
  // highest of 2, so three level-0 entries are made and 0 and 2 are overwritten, leaving 1 at
  // level 0. An empty list counts as in order.
  std::int32_t highest = -1;
  bool inOrder = true;
  for (std::size_t i = 0; i < upgrades.size(); ++i) {
    highest = std::max(highest, Raw(upgrades[i].m_id));
    inOrder = inOrder && Raw(upgrades[i].m_id) == static_cast<std::int32_t>(i);
  }
  if (inOrder) return;
  std::vector<Items::Upgrade> placed;
  for (std::int32_t id = 0; id <= highest; ++id) placed.push_back({static_cast<Types::UpgradeId>(id), 0});
  for (const Items::Upgrade& upgrade : upgrades)
    placed[static_cast<std::size_t>(Raw(upgrade.m_id))] = upgrade;
  repairs.Note("upgrade entries stored out of id order placed by id");
  upgrades = std::move(placed);
}

void RepairUpgrades(Items& items, const GameAssets& assets, Repairs& repairs) {
  auto& upgrades = items.unlockedUpgrades;
  KeepKnownOnce(upgrades, static_cast<std::int32_t>(assets.upgrades.size()), "upgrade", repairs);
  PlaceUpgradesById(upgrades, repairs);
  for (Items::Upgrade& upgrade : upgrades) {
    // Only the lower bound is enforced here.
    if (upgrade.m_level >= 0) continue;
    repairs.Note("upgrade " + std::to_string(Raw(upgrade.m_id)) + " level " +
                 std::to_string(upgrade.m_level) + " clamped to 0");
    upgrade.m_level = 0;
  }
}

}  // namespace

std::int32_t StoredItemsCheck::Repair(Items& items, const GameAssets& assets) {
  Repairs repairs;
  KeepKnownOnce(items.unlockedCharacters, assets.charactersCount(), "character", repairs);
  KeepKnownOnce(items.unlockedWeapons, assets.weaponsCount(), "weapon", repairs);
  RepairPowerUps(items, assets, repairs);
  RepairUpgrades(items, assets, repairs);
  if (repairs.count() > 0) {
    spdlog::warn("CloudDatas - {} stored owned entries repaired for the catalogue (first: {})",
                 repairs.count(), repairs.first());
  }
  return repairs.count();
}

}  // namespace Game
