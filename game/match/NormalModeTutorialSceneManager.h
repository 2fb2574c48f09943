#pragma once
// Game::NormalModeTutorialSceneManager: the controller of the first match a new player meets (scene
// "NormalTutorial"). A normal match run in guided steps: move, shoot the ten shots of a training weapon,
// find a weapon, kill a wave of bugs, bank the coins they dropped, then play on. Each step sets which input
// is live, which hint and message the tutorial panel shows and whether the HUD's chest pointer shows; a step
// ends on the panel's "next" tap or when the player has done what it asks. No bot and no spawner wave
// comes before the last step (but the bug step's waves, refilled while it lacks bugs to kill); the last step
// starts them as the normal mode does, whose rules (dead bots, the result screen) it keeps. A retry keeps the
// step reached.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/match/NormalModeSceneManager.h"
#include "game/ui/match/NormalModeTutorialUIManager.h"

namespace Game {

namespace Entities::Enemies {
class AEnemySpawner;
}

class NormalModeTutorialSceneManager : public NormalModeSceneManager {
 public:
  enum class TutorialState : std::int32_t {
    Start = 0,
    Moving = 1,
    Shooting = 2,
    FindWeapon = 3,
    KillBugs = 4,
    MoneyAndSafe = 5,
    GotoBank = 6,
    SoloGame = 7,
    NormalGame = 8,
    Dead = 9,
    EndGame = 10,
  };
  // How far from the tutorial spawn the fighter walks to finish the moving step.
  static constexpr float kMovingDistance = 3.0f;
  static constexpr std::int32_t kTutorialShots = 10;
  static constexpr std::int32_t kBugKillsToGoOn = 5;
  // The scene's weapons to find, placed by the spawn of whichever arena the match is in.
  static constexpr std::string_view kTutorialWeaponName = "TutorialWeapon";

  static void Describe(Engine::TypeBuilder<NormalModeTutorialSceneManager>& type);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  [[nodiscard]] UI::NormalModeTutorialUIManager* UI() const override;

  [[nodiscard]] TutorialState tutorialState() const { return m_tutorialState; }
  void OnClickNextStep();
  void NextTutorialState();
  void OnPlayerWeaponChanged();
  void ComputeTutorialState();

 protected:
  void SetupGame() override;
  void OnLocalPlayerSetup(Entities::Player& player) override;
  [[nodiscard]] const char* endEventPrefix() const override { return "Game:NormalTuto:End:"; }

 private:
  void GoTo(TutorialState state);
  [[nodiscard]] bool StepDone() const;
  // The bug step never stalls: while it needs more kills than the spawners' bugs, another wave comes.
  void RefillBugWave();
  void GiveTutorialWeapon();
  void PlaceWeaponsBySpawn();
  void StartNormalGame();

  TutorialState m_tutorialState = TutorialState::Start;
  bool normalGameStarted_ = false;
  bool chestPointerStarted_ = false;
  std::vector<Entities::Enemies::AEnemySpawner*> spawners_;  // reused by RefillBugWave
  Engine::Subscription nextClicked_;
  Engine::Subscription weaponChanged_;
};

}  // namespace Game
