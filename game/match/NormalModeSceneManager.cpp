#include "game/match/NormalModeSceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/match/AMap.h"
#include "game/match/GameCamera.h"

namespace Game {

ENGINE_REGISTER_TYPE(NormalModeSceneManager, AGameSceneManager);

void NormalModeSceneManager::SetupGame() {
  AGameSceneManager::SetupGame();
  const std::int32_t setupBots = map() ? map()->maxPlayers() - 5 : 0;
  for (std::int32_t i = 0; i < setupBots; ++i) StartRoutine(SpawnBot(true));
  if (map()) map()->gameObject().BroadcastMessage("StartSpawning");
}

void NormalModeSceneManager::DisplayResultScreen() {
  Entities::Player* player = localPlayer();
  if (!player) return;
  // The match end has already credited the banked coins; the share moved now is credited on its own.
  player->ComputeEndGameSavedCoins();
  CreditBankedCoins();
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
