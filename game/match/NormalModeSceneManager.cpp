#include "game/match/NormalModeSceneManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/match/AMap.h"
#include "game/match/GameCamera.h"
#include "game/types/MathHelper.h"

namespace Game {

ENGINE_REGISTER_TYPE(NormalModeSceneManager, AGameSceneManager);

void NormalModeSceneManager::SetupGame() {
  AGameSceneManager::SetupGame();
  const std::int32_t setupBots = map() ? map()->maxPlayers() - 5 : 0;
  for (std::int32_t i = 0; i < setupBots; ++i) StartRoutine(SpawnBot(true));
  if (map()) map()->gameObject().BroadcastMessage("StartSpawning");
}

// Stand-in for the fighter's own end-of-match banking, which comes with the pickups work.
void NormalModeSceneManager::MoveCoinSaverShare(Entities::Player& player) {
  const auto& shares = GameManager::config().game.coinsSaverBonusPercentagePerLevel;
  const auto level = static_cast<std::size_t>(GameManager::datas().coinSaverBonusLevel());
  if (level >= shares.size() || player.coins() <= 0) return;
  const auto share = static_cast<std::int32_t>(std::lround(player.coins() * shares[level] / 100.0));
  if (share <= 0) return;
  player.setCoins(player.coins() - share);
  player.setSavedCoins(Helpers::MathHelper::SaturatingAdd(player.savedCoins(), share));
  GameDatas& datas = GameManager::datas();
  datas.setSoftCurrency(Helpers::MathHelper::SaturatingAdd(datas.softCurrency(), share));
}

void NormalModeSceneManager::DisplayResultScreen() {
  Entities::Player* player = localPlayer();
  if (!player) return;
  MoveCoinSaverShare(*player);
  if (UI()) {
    UI()->ShowResult(*player);
    UI()->Show(AMatchScreens::Panel::Result);
  }
  AnalyticsManager::NewDesignEvent("Game:Normal:End:GameTime",
                                   static_cast<float>(Engine::Time::time() - gameStartTime()));
  AnalyticsManager::NewDesignEvent("Game:Normal:End:Score", static_cast<float>(player->score()));
  AnalyticsManager::NewDesignEvent("Game:Normal:End:SavedCoins", static_cast<float>(player->savedCoins()));
  AnalyticsManager::NewDesignEvent("Game:Normal:End:LostCoins", static_cast<float>(player->coins()));
  AnalyticsManager::NewDesignEvent("Game:Normal:End:Kills", static_cast<float>(player->killCount()));
  AnalyticsManager::NewDesignEvent("Game:Normal:End:MobKills", static_cast<float>(player->mobKillCount()));
}

}  // namespace Game
