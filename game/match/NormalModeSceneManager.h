#pragma once
// Game::NormalModeSceneManager: the controller of the normal match (scene "Normal"). Base behaviour for
// now: at set-up it spawns m_maxPlayers − 5 bots at once (none for smaller arenas) and broadcasts
// "StartSpawning" to the arena; a dead bot is destroyed and replaced after the marker delay (the base
// rule). The bots-and-modes work adds the bot cap that grows with the local level, the revive chance and
// the chest pointer. At the end the local fighter moves the coin-saver share of its carried coins into its
// banked coins (ComputeEndGameSavedCoins); the controller credits that share to the soft currency as well
// (so the bought upgrade pays), shows the result and reports the end-of-match figures.
#include "game/match/AGameSceneManager.h"

namespace Game {

class NormalModeSceneManager : public AGameSceneManager {
 protected:
  void SetupGame() override;
  void OnLocalPlayerSetup(Entities::Player& /*player*/) override {}
  void OnBotPlayerSetup(Entities::Player& /*player*/) override {}
  void DisplayResultScreen() override;
};

}  // namespace Game
