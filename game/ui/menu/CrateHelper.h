#pragma once
// Game::Helpers::CrateHelper: what a crate holds, and granting it.
//
// A crate is drawn from the items the player can still win (the player data's unlockables): weapons get
// rarer the more the player has won, power-ups and upgrades the higher their levels, and no item comes twice
// in one crate (the draw works on a copy of the pool and takes each item out of it); diamond packs fill the
// rest. Every category weight and every bound is an integer on a 1 ... 100 scale, so the chances are
// exactly those weights out of 100.
//
// Whoever gets a crate (the shop, the result screen's bonus gauge) grants it with GrantRewards before the
// reward popup opens: the rewards are in the player data and saved before anything is revealed, so
// leaving or killing the game during the reveal loses nothing. CrateRewardPopup / BonusRewardPopup only show
// a granted crate.
#include <cstdint>
#include <vector>

#include "game/core/GameDatas.h"
#include "game/types/Identifiers.h"

namespace Game {
class GameAssets;
class GameConfig;
}  // namespace Game

namespace Game::Helpers {

class CrateHelper {
 public:
  using Unlockables = GameDatas::UnlockableItems::Unlockables;

  struct Crate {
    struct CrateReward {
      Types::UnlockableKind type = Types::UnlockableKind::HardCurrency;
      // A WeaponId, PowerUpId or UpgradeId, or for HardCurrency a DiamondPackId.
      std::int32_t id = 0;
      // The level this reward gave, set by GrantRewards (power-ups count from 0, upgrades from 1); -1 for
      // weapons and diamonds. Kept so a crate shown after later crates of the same purchase still shows the
      // level it gave, not the level the player has by then.
      std::int32_t grantedLevel = -1;
      bool operator==(const CrateReward& other) const { return type == other.type && id == other.id; }
    };
    Types::CrateBoxId id = Types::CrateBoxId::Bronze;
    std::vector<CrateReward> rewardList;  // in draw order
  };
  using CrateReward = Crate::CrateReward;

  // What a draw reads. The forms without it read the game root's.
  struct Sources {
    const GameConfig& config;
    const GameAssets& assets;
    const GameDatas& datas;
  };

  // The tutorial's silver crate: the fire-rate power-up and the largest diamond pack, no randomness.
  [[nodiscard]] static Crate GetTutorialCrate();
  // A crate of a kind drawn by the kinds' loot chances (gold when forced), holding that kind's number of
  // rewards drawn from a copy of the player's pool. The player data are not changed.
  [[nodiscard]] static Crate GetRandomCrate(bool forceGold);
  [[nodiscard]] static Crate GetRandomCrate(bool forceGold, const Sources& sources);
  // One reward drawn from `pool`, which loses the drawn weapon, power-up or upgrade.
  [[nodiscard]] static CrateReward GetRandomCrateReward(Unlockables& pool);
  [[nodiscard]] static CrateReward GetRandomCrateReward(Unlockables& pool, const Sources& sources);

  // Applies every reward in list order to the player data and saves them: a weapon is unlocked, a power-up
  // or upgrade gains one level over the owned one, a diamond pack adds its diamonds. A power-up or upgrade
  // already at its highest level (the tutorial crate's fixed power-up can be) becomes the smallest diamond
  // pack in the crate, which is what the popup then shows.
  static void GrantRewards(Crate& crate);
  static void GrantRewards(Crate& crate, GameDatas& datas, const GameAssets& assets);

 private:
  [[nodiscard]] static Sources RootSources();
};

}  // namespace Game::Helpers
