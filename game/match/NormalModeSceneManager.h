#pragma once
// Game::NormalModeSceneManager: the controller of the normal match (scene "Normal"). At set-up it spawns
// m_maxPlayers − 5 bots at once (none for smaller arenas), starts the bot check and broadcasts
// "StartSpawning" to the arena. The bot cap is m_maxPlayers + the local fighter's level − 5 fighters, the
// local one, dead bots awaiting revival and bots still behind their spawn marker included (counting the
// markers keeps spawns in flight from overshooting the cap). Every kBotCheckPeriod seconds one bot joins
// while the match is below the cap. A dead bot that was never revived comes back after 30 to 35 seconds
// by a 9 % chance; otherwise it goes, and by a 49 % chance a replacement starts at once (below the cap).
// The HUD's chest pointer is re-aimed every kChestCheckPeriod seconds at the nearest chest that still
// takes coins. At the end the local fighter moves the coin-saver share of its carried coins into its
// banked coins (ComputeEndGameSavedCoins); the controller credits that share to the soft currency as well
// (so the bought upgrade pays), shows the result and reports the end-of-match figures.
#include "game/match/AGameSceneManager.h"
#include "game/ui/match/NormalModeUIManager.h"

namespace Game {

class NormalModeSceneManager : public AGameSceneManager {
 public:
  static constexpr float kBotCheckPeriod = 5.0f;
  static constexpr float kChestCheckPeriod = 0.5f;

  // Fighters in the match (bots behind their marker included) and the cap they are held to.
  [[nodiscard]] std::int32_t fighterCount() const;
  [[nodiscard]] std::int32_t botCap() const;
  // The two chances of a dead bot, from uniform draws in 0 … 99: revived (9 %, once in its life), else
  // replaced at once when below the cap (49 %).
  [[nodiscard]] static bool RevivesDeadBot(std::int32_t draw) { return draw > 90; }
  [[nodiscard]] static bool ReplacesDeadBot(std::int32_t draw) { return draw > 50; }

  [[nodiscard]] UI::NormalModeUIManager* UI() const override;

 protected:
  void SetupGame() override;
  void OnLocalPlayerSetup(Entities::Player& player) override;
  void OnBotPlayerSetup(Entities::Player& /*player*/) override {}
  void OnBotEnd(Entities::Player& player) override;
  void DisplayResultScreen() override;
  // The end-of-match figures are reported under this name ("Game:Normal:End:GameTime", ...).
  [[nodiscard]] virtual const char* endEventPrefix() const { return "Game:Normal:End:"; }
  // Routines a derived match may start from its own set-up.
  Engine::Routine CheckBots();
  Engine::Routine CheckNearestChest();
  Engine::Routine ResurectBotAfterDelay(Entities::Player& bot);

 private:
  bool checkingChests_ = false;
};

}  // namespace Game
