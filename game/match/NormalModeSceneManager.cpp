/*
 * Keeps the arena populated and closes the match. Set-up starts a batch of bot spawns and an
 * endless routine that compares fighterCount() with botCap(); a bot's death arrives in OnBotEnd,
 * which starts a delayed revival or frees the place and may refill it by the same comparison. The
 * chest pointer has its own routine, begun when the local fighter is first set up. Map, local
 * fighter and UI are tested before use, so a match without one of them skips that part.
 */
#include "game/match/NormalModeSceneManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/match/AMap.h"
#include "game/match/GameCamera.h"
#include "game/ui/match/AResultScreenPanel.h"
#include "game/ui/match/NormalModeHUDPanel.h"
#include "game/ui/match/NormalModeUIManager.h"

namespace Game {

ENGINE_REGISTER_TYPE(NormalModeSceneManager, AGameSceneManager);

void NormalModeSceneManager::SetupGame() {
  AGameSceneManager::SetupGame();
  // With maxPlayers() at 8, three bots start here; at 5 or fewer the count is zero or negative and
  // the loop does not run.
  const std::int32_t setupBots = map() ? map()->maxPlayers() - 5 : 0;
  for (std::int32_t i = 0; i < setupBots; ++i) StartRoutine(SpawnBot(true));
  StartRoutine(CheckBots());
  if (map()) map()->gameObject().BroadcastMessage("StartSpawning");
}

std::int32_t NormalModeSceneManager::fighterCount() const {
  return static_cast<std::int32_t>(playerCount()) + pendingBotSpawns();
}

std::int32_t NormalModeSceneManager::botCap() const {
  // An arena for 8 allows 4 fighters at level 1 and 6 at level 3. Without a local fighter the
  // level counts as 0.
  const std::int32_t level = localPlayer() ? localPlayer()->level() : 0;
  return (map() ? map()->maxPlayers() : 0) + level - 5;
}

Engine::Routine NormalModeSceneManager::CheckBots() {
  const Engine::Wait::Seconds period(kBotCheckPeriod);
  while (true) {
    co_await period;
    if (fighterCount() < botCap()) StartRoutine(SpawnBot(false));
  }
}

void NormalModeSceneManager::OnLocalPlayerSetup(Entities::Player& /*player*/) {
  // A retry sets the fighter up again; one pointer routine serves every life.
  if (checkingChests_) return;
  checkingChests_ = true;
  StartRoutine(CheckNearestChest());
}

Engine::Routine NormalModeSceneManager::CheckNearestChest() {
  const Engine::Wait::Seconds period(kChestCheckPeriod);
  while (true) {
    // HUD and fighter are looked up anew each round, as either may be missing; without a fighter
    // the target is set to null.
    if (UI::NormalModeHUDPanel* hud = UI() ? UI()->HUD() : nullptr) {
      const Entities::Player* player = localPlayer();
      hud->SetChestLocalizatorTarget(player ? GetNearestChest(player->position()) : nullptr);
    }
    co_await period;
  }
}

void NormalModeSceneManager::OnBotEnd(Entities::Player& player) {
  // A bot revived before skips this draw, and the test below draws only under the cap. Reordering
  // either condition changes how many random numbers are used, and so the rest of a seeded match.
  if (!player.hasResurrect() && RevivesDeadBot(Engine::Random::Range(0, 100))) {
    StartRoutine(ResurectBotAfterDelay(player));
    return;
  }
  Engine::Destroy(&player.gameObject());
  // The destroyed bot leaves the list at the end of the frame; it no longer counts.
  const std::vector<Entities::Player*> listed = players();
  // With 6 counted and a cap of 6, taking off the listed dead bot leaves 5, so its place can be
  // refilled at once.
  const bool stillListed = std::find(listed.begin(), listed.end(), &player) != listed.end();
  if (fighterCount() - (stillListed ? 1 : 0) < botCap() && ReplacesDeadBot(Engine::Random::Range(0, 100)))
    StartRoutine(SpawnBot(false));
}

Engine::Routine NormalModeSceneManager::ResurectBotAfterDelay(Entities::Player& bot) {
  // Taken before the wait: if the bot is destroyed meanwhile, get() answers null and nothing is
  // revived.
  const Engine::Ref<Entities::Player> waiting = &bot;
  co_await Engine::Wait::Seconds(Engine::Random::Range(30.0f, 35.0f));
  if (Entities::Player* revived = waiting.get()) revived->Resurect();
}

void NormalModeSceneManager::DisplayResultScreen() {
  Entities::Player* player = localPlayer();
  if (!player) return;
  // The match end has already credited the banked coins; the share moved now is credited on its own.
  player->ComputeEndGameSavedCoins();
  CreditBankedCoins();
  if (UI())
    if (auto* result = UI()->OpenRootPanel<UI::AResultScreenPanel>()) result->Configure(*player);
  AnalyticsManager::NewDesignEvent(std::string(endEventPrefix()) + "GameTime",
                                   static_cast<float>(Engine::Time::time() - gameStartTime()));
  AnalyticsManager::NewDesignEvent(std::string(endEventPrefix()) + "Score",
                                   static_cast<float>(player->score()));
  // Read after ComputeEndGameSavedCoins, so the saved figure includes the share and the lost one
  // below is what remained carried.
  AnalyticsManager::NewDesignEvent(std::string(endEventPrefix()) + "SavedCoins",
                                   static_cast<float>(player->savedCoins()));
  AnalyticsManager::NewDesignEvent(std::string(endEventPrefix()) + "LostCoins",
                                   static_cast<float>(player->coins()));
  AnalyticsManager::NewDesignEvent(std::string(endEventPrefix()) + "Kills",
                                   static_cast<float>(player->killCount()));
  AnalyticsManager::NewDesignEvent(std::string(endEventPrefix()) + "MobKills",
                                   static_cast<float>(player->mobKillCount()));
}

UI::NormalModeUIManager* NormalModeSceneManager::UI() const {
  return dynamic_cast<UI::NormalModeUIManager*>(m_UIManager.get());
}

}  // namespace Game
