// The owned lists read from a file made safe for the catalogue before the rebuild indexes it.
#include "game/core/StoredItemsCheck.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/game/core/SaveTestSupport.h"

namespace SaveTest {
namespace {

using Game::StoredItemsCheck;
using namespace Game::Types;

// GoogleTest builds a new fixture for each test, so every test starts from its own authored
// catalogue and configuration, and one test can cut the catalogue down without touching the next.
class StoredItems : public ::testing::Test {
 protected:
  StoredItems() { config.BindCatalogue(&assets); }
  // Levels count from 0, so a power-up with three catalogue levels has 2 as its highest. The size
  // is made signed before the subtraction, so an empty level list gives -1 and does not wrap.
  [[nodiscard]] std::int32_t HighestPowerUpLevel(PowerUpId id) const {
    return static_cast<std::int32_t>(assets.powerUps[static_cast<std::size_t>(id)].levels.size()) - 1;
  }
  // The rebuild's invariants, which must hold whatever the file held.
  void ExpectRebuildInvariants(Items& items) const {
    items.Load(config, assets);
    // A character's id is its index in the full table; the next loop relies on this when it looks
    // an owned entry up by id.
    for (std::size_t i = 0; i < items.allCharacters().size(); ++i)
      EXPECT_EQ(static_cast<std::size_t>(items.allCharacters()[i].m_id), i);
    for (const auto& owned : items.unlockedCharacters)
      EXPECT_TRUE(items.allCharacters()[static_cast<std::size_t>(owned.m_id)].unlocked);
    for (const auto& owned : items.unlockedPowerUps)
      EXPECT_EQ(items.allPowerUps()[static_cast<std::size_t>(owned.m_id)].m_level, owned.m_level);
    // Load has to fill the list up: after the gap case below, Repair leaves three entries, yet one
    // per catalogue upgrade is expected here.
    EXPECT_EQ(items.unlockedUpgrades.size(), assets.upgrades.size());
  }

  Game::GameAssets assets = GameCoreTest::AuthoredAssets();
  Game::GameConfig config = GameCoreTest::AuthoredConfig();
};

TEST_F(StoredItems, CleanListsAreLeftAlone) {
  Items items = *LimitsRecord().unlockedItems;
  // Level 0 and the highest level are both valid, so the two ends of the range must come through
  // without counting as a repair.
  items.unlockedPowerUps = {{PowerUpId::Shield, 0, -1},
                            {PowerUpId::SpeedUp, HighestPowerUpLevel(PowerUpId::SpeedUp), -1}};
  items.unlockedUpgrades = {{UpgradeId::ChestCapacity, 0}, {UpgradeId::CoinsDrop, 1}};
  const Items before = items;
  EXPECT_EQ(StoredItemsCheck::Repair(items, assets), 0);
  EXPECT_EQ(items.unlockedCharacters, before.unlockedCharacters);
  EXPECT_EQ(items.unlockedPowerUps, before.unlockedPowerUps);
  EXPECT_EQ(items.unlockedUpgrades, before.unlockedUpgrades);
}

TEST_F(StoredItems, PowerUpLevelsAreClampedToTheCatalogue) {
  const std::int32_t highest = HighestPowerUpLevel(PowerUpId::Shield);
  const struct {
    std::int32_t stored, kept;
  } cases[] = {
      {-1, 0}, {INT32_MIN, 0}, {0, 0}, {highest, highest}, {highest + 1, highest}, {INT32_MAX, highest}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Items items;
    items.unlockedPowerUps = {{PowerUpId::Shield, c.stored, -1}};
    // A level moved into range counts as one repair and one already in range as none: with a
    // highest level of 2, a stored 3 becomes 2 and returns 1, while a stored 2 returns 0.
    EXPECT_EQ(StoredItemsCheck::Repair(items, assets), c.stored == c.kept ? 0 : 1);
    EXPECT_EQ(items.unlockedPowerUps[0].m_level, c.kept);
    ExpectRebuildInvariants(items);
  }
}

TEST_F(StoredItems, UnknownAndRepeatedIdsAreDroppedKeepingTheFirst) {
  assets.characters.resize(4);  // a catalogue smaller than the enumeration
  Items items;
  items.unlockedCharacters = {
      {CharacterId::Rabbit, true}, {CharacterId::Giraf, true}, {CharacterId::Giraf, false}};
  items.unlockedWeapons = {
      {WeaponId::Uzi, true}, {static_cast<WeaponId>(-1), true}, {static_cast<WeaponId>(12), true}};
  items.unlockedPowerUps = {{PowerUpId::Shield, 1, -1}, {PowerUpId::Shield, 0, -1}};
  // Five entries go: Rabbit, which lies beyond the four characters left, the second Giraf, the
  // weapon ids -1 and 12, and the second Shield.
  EXPECT_EQ(StoredItemsCheck::Repair(items, assets), 5);
  EXPECT_EQ(items.unlockedCharacters, (std::vector<Items::Character>{{CharacterId::Giraf, true}}));
  EXPECT_EQ(items.unlockedWeapons, (std::vector<Items::Weapon>{{WeaponId::Uzi, true}}));
  EXPECT_EQ(items.unlockedPowerUps, (std::vector<Items::PowerUp>{{PowerUpId::Shield, 1, -1}}));
  ExpectRebuildInvariants(items);
}

// An upgrade's position in the repaired list must equal its id. With only id 2 stored, ids 0 and 1
// are added at level 0 and the list ends at 2.
TEST_F(StoredItems, UpgradesKeepOneEntryPerCatalogueUpgradePlacedById) {
  const auto upgrade = [](std::int32_t id, std::int32_t level) {
    return Items::Upgrade{static_cast<UpgradeId>(id), level};
  };
  const struct {
    const char* what;
    std::vector<Items::Upgrade> stored, kept;
  } cases[] = {
      {"surplus entries",
       {upgrade(0, 1), upgrade(1, 1), upgrade(2, 1), upgrade(3, 1), upgrade(4, 1), upgrade(5, 1),
        upgrade(6, 1), upgrade(7, 1)},
       {upgrade(0, 1), upgrade(1, 1), upgrade(2, 1), upgrade(3, 1), upgrade(4, 1), upgrade(5, 1)}},
      {"out of order",
       {upgrade(5, 1), upgrade(1, 2), upgrade(3, 4), upgrade(0, 5), upgrade(2, 3), upgrade(4, 1)},
       {upgrade(0, 5), upgrade(1, 2), upgrade(2, 3), upgrade(3, 4), upgrade(4, 1), upgrade(5, 1)}},
      {"a gap", {upgrade(2, 3)}, {upgrade(0, 0), upgrade(1, 0), upgrade(2, 3)}},
      {"repeated and unknown ids",
       {upgrade(1, 2), upgrade(9, 1), upgrade(1, 4)},
       {upgrade(0, 0), upgrade(1, 2)}},
      {"negative levels", {upgrade(0, -1), upgrade(1, INT32_MIN)}, {upgrade(0, 0), upgrade(1, 0)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Items items;
    items.unlockedUpgrades = c.stored;
    EXPECT_GT(StoredItemsCheck::Repair(items, assets), 0);
    EXPECT_EQ(items.unlockedUpgrades, c.kept);
    ExpectRebuildInvariants(items);
  }
}

}  // namespace
}  // namespace SaveTest
