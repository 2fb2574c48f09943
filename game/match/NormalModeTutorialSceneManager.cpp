/*
 * Runs the guided match as a state machine over m_tutorialState. Update asks StepDone whether play
 * has finished the step, while panel taps and weapon changes arrive as events; all three end in
 * GoTo, which stores the new state and has ComputeTutorialState apply its input, hints and
 * message. A new life of the local fighter applies the stored state again, so work that must
 * happen once is guarded by a flag. The last step starts the inherited bot routine and the arena's
 * spawners.
 */
#include "game/match/NormalModeTutorialSceneManager.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/entities/Player.h"
#include "game/entities/enemies/AEnemySpawner.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/input/InputManager.h"
#include "game/match/AMap.h"
#include "game/match/GameEntities.h"
#include "game/pathfinding/Nav.h"
#include "game/pathfinding/NavNode.h"
#include "game/presentation/SoundsManager.h"
#include "game/ui/match/NormalModeTutorialPanel.h"
#include "game/ui/match/NormalModeTutorialUIManager.h"

namespace Game {

ENGINE_REGISTER_TYPE(NormalModeTutorialSceneManager, NormalModeSceneManager);

using Entities::Player;
using Input::InputManager;
using State = NormalModeTutorialSceneManager::TutorialState;

void NormalModeTutorialSceneManager::Describe(Engine::TypeBuilder<NormalModeTutorialSceneManager>& type) {
  type.message("OnClickNextStep", &NormalModeTutorialSceneManager::OnClickNextStep);
}

UI::NormalModeTutorialUIManager* NormalModeTutorialSceneManager::UI() const {
  // The qualified call avoids recursing into this override. Base code calling UI() gets this
  // narrower manager, or null when the scene's manager is of another kind.
  return dynamic_cast<UI::NormalModeTutorialUIManager*>(NormalModeSceneManager::UI());
}

void NormalModeTutorialSceneManager::Awake() {
  NormalModeSceneManager::Awake();
  if (UI::NormalModeTutorialUIManager* ui = UI()) {
    if (UI::NormalModeTutorialPanel* panel = ui->tutorialPanel())
      nextClicked_ = panel->onClickNextHitbox.Subscribe([this] { OnClickNextStep(); });
    ui->SetLocalizatorVisible(false);
  }
}

void NormalModeTutorialSceneManager::OnDestroy() {
  // Both callbacks capture this, so they are dropped before the rest of the controller is torn
  // down.
  nextClicked_.Reset();
  weaponChanged_.Reset();
  NormalModeSceneManager::OnDestroy();
}

// No bot and no spawner before the last step: only chests, the match clock and the weapons to find.
void NormalModeTutorialSceneManager::SetupGame() {
  // Calls the grandparent's set-up, bypassing the normal mode's: that one would spawn bots, start
  // CheckBots and broadcast "StartSpawning" right away. StartNormalGame does the last two later;
  // the initial batch of bots is not made up.
  AGameSceneManager::SetupGame();
  PlaceWeaponsBySpawn();
}

// On the waypoints nearest the tutorial spawn beyond the moving step's reach: open floor in every arena,
// and walking to one ends the moving step on the way.
void NormalModeTutorialSceneManager::PlaceWeaponsBySpawn() {
  const AMap* arena = map();
  Engine::GameObject* collectibles = GameEntities::collectibles();
  if (!arena || !arena->tutorialSpawnNode || !collectibles) return;
  const glm::vec2 spawn = arena->tutorialSpawnNode->position();
  std::vector<const Pathfinding::NavNode*> spots;
  for (const auto& node : Pathfinding::Nav::nodes())
    if (node && glm::distance(node->position(), spawn) > kMovingDistance) spots.push_back(node.get());
  // The stable sort keeps equally distant nodes in Nav's order, so the same arena gives the same
  // places. With nodes at 2, 4 and 7 units, the first is left out and two weapons land at 4 and 7.
  std::stable_sort(spots.begin(), spots.end(), [spawn](const auto* a, const auto* b) {
    return glm::distance(a->position(), spawn) < glm::distance(b->position(), spawn);
  });
  std::size_t next = 0;
  for (Engine::Transform* pickup : collectibles->transform().children()) {
    // When the nodes run out, the remaining weapons stay where the scene put them.
    if (next == spots.size()) break;
    if (pickup->gameObject().name() == kTutorialWeaponName) pickup->setPosition(spots[next++]->position());
  }
}

void NormalModeTutorialSceneManager::OnLocalPlayerSetup(Player& player) {
  // Shows the welcome step on the first set-up and restores the current step's input and hints
  // after a retry, without the step sound, which belongs to GoTo.
  ComputeTutorialState();
  weaponChanged_ = player.onWeaponChanged.Subscribe([this](auto&&...) { OnPlayerWeaponChanged(); });
}

void NormalModeTutorialSceneManager::Update() {
  NormalModeSceneManager::Update();
  if (m_tutorialState == State::KillBugs) RefillBugWave();
  if (StepDone()) NextTutorialState();
}

void NormalModeTutorialSceneManager::RefillBugWave() {
  const Player* player = localPlayer();
  const AMap* arena = map();
  if (!player || !arena) return;
  spawners_.clear();
  arena->gameObject().GetComponentsInChildren(spawners_);
  std::int32_t counted = 0;  // alive or still to be released
  for (const Entities::Enemies::AEnemySpawner* spawner : spawners_) counted += spawner->currentCount();
  // After 2 of the 5 kills, 3 are still needed: 3 counted bugs are enough, but 2 bring another
  // wave. Unreleased bugs must be counted too, or this per-frame check would ask for waves again
  // while one is still coming out.
  if (kBugKillsToGoOn - player->mobKillCount() <= counted) return;
  for (Entities::Enemies::AEnemySpawner* spawner : spawners_) spawner->CheckWaveSpawn();
}

// The steps that end by what the player did, checked every frame.
bool NormalModeTutorialSceneManager::StepDone() const {
  const Player* player = localPlayer();
  // A dead fighter finishes no step; the checks resume with the next life.
  if (!player || player->isDead()) return false;
  switch (m_tutorialState) {
    case State::Moving: {
      const AMap* arena = map();
      if (!arena || !arena->tutorialSpawnNode) return false;
      return glm::distance(player->position(), arena->tutorialSpawnNode->position()) > kMovingDistance;
    }
    case State::Shooting:
      // The training weapon's last shot puts the default weapon, of endless ammunition, back in hand.
      return player->weapon() && player->weapon()->ammo() == Entities::Weapons::AWeapon::INFINITE_AMMO;
    case State::KillBugs:
      return player->mobKillCount() >= kBugKillsToGoOn;
    case State::GotoBank:
      // Having no coins is the whole test, so a fighter who enters this step with none passes it
      // at the next check.
      return player->coins() == 0;
    default:
      // FindWeapon ends through OnPlayerWeaponChanged, and Start, MoneyAndSafe and SoloGame
      // through the panel's tap. NormalGame has no end here.
      return false;
  }
}

void NormalModeTutorialSceneManager::OnClickNextStep() {
  NextTutorialState();
}

void NormalModeTutorialSceneManager::NextTutorialState() {
  // Relies on the enum values following the order of play: Moving (1) leads to Shooting (2). The
  // state is not checked, so the steps that must not be tapped away have to keep the panel's
  // hitbox inactive.
  GoTo(static_cast<State>(static_cast<std::int32_t>(m_tutorialState) + 1));
}

void NormalModeTutorialSceneManager::OnPlayerWeaponChanged() {
  // The state test keeps other weapon changes, such as the training weapon handed out in the
  // shooting step, from skipping ahead.
  if (m_tutorialState == State::FindWeapon) GoTo(State::KillBugs);
}

void NormalModeTutorialSceneManager::GoTo(State state) {
  // Stored first, because ComputeTutorialState switches on it.
  m_tutorialState = state;
  if (state != State::Dead && state != State::EndGame) Audio::SoundsManager::PlayTutorialStepSound();
  ComputeTutorialState();
}

void NormalModeTutorialSceneManager::ComputeTutorialState() {
  UI::NormalModeTutorialUIManager* ui = UI();
  UI::NormalModeTutorialPanel* panel = ui ? ui->tutorialPanel() : nullptr;
  const auto show = [panel](auto setter, bool value) {
    if (panel) (panel->*setter)(value);
  };
  const auto message = [panel](const char* term) {
    if (panel) panel->setMessage(term);
  };
  using Panel = UI::NormalModeTutorialPanel;
  // Most cases set only what differs from the step before: FindWeapon leaves shooting on from
  // Shooting, and KillBugs touches no input at all. A step moved or entered out of order would
  // inherit the wrong switches.
  switch (m_tutorialState) {
    case State::Start:
      show(&Panel::activateNextHitbox, true);
      InputManager::SetMovevementActive(false);
      InputManager::SetShootingActive(false);
      message("TUTO_WELCOME");
      break;
    case State::Moving:
      InputManager::SetMovevementActive(true);
      show(&Panel::activateNextHitbox, false);
      show(&Panel::activateMoveTuto, true);
      message("TUTO_MOVING");
      break;
    case State::Shooting:
      GiveTutorialWeapon();
      InputManager::SetMovevementActive(false);
      InputManager::SetShootingActive(true);
      show(&Panel::activateMoveTuto, false);
      show(&Panel::activateShootTuto, true);
      show(&Panel::activateNextHitbox, false);
      message("TUTO_SHOOTING");
      break;
    case State::FindWeapon:
      InputManager::SetMovevementActive(true);
      show(&Panel::activateShootTuto, false);
      message("TUTO_FIND_WEAPON");
      break;
    case State::KillBugs:
      if (map()) map()->gameObject().BroadcastMessage("CheckWaveSpawn");
      message("TUTO_KILL_BUGS");
      break;
    case State::MoneyAndSafe:
      show(&Panel::activateNextHitbox, true);
      show(&Panel::activateBankTuto, true);
      InputManager::SetMovevementActive(false);
      InputManager::SetShootingActive(false);
      if (Engine::GameObject* bugs = GameEntities::enemies()) bugs->BroadcastMessage("ForceKillAEnnemy");
      message("TUTO_MONEY_AND_SAFE");
      break;
    case State::GotoBank:
      // This class's OnLocalPlayerSetup does not start the pointer routine as the base's does, so
      // it starts here. A retry in this step runs the case again, and the flag prevents a second
      // endless routine.
      if (!chestPointerStarted_) {
        chestPointerStarted_ = true;
        StartRoutine(CheckNearestChest());
      }
      show(&Panel::activateNextHitbox, false);
      show(&Panel::activateBankTuto, false);
      InputManager::SetMovevementActive(true);
      InputManager::SetShootingActive(true);
      if (ui) ui->SetLocalizatorVisible(true);
      message("TUTO_GOTOBANK");
      break;
    case State::SoloGame:
      show(&Panel::activateNextHitbox, true);
      InputManager::SetMovevementActive(false);
      InputManager::SetShootingActive(false);
      if (ui) ui->SetLocalizatorVisible(false);
      message("TUTO_SOLOGAME");
      break;
    case State::NormalGame:
      show(&Panel::activateNextHitbox, false);
      InputManager::SetMovevementActive(true);
      InputManager::SetShootingActive(true);
      if (ui) ui->SetLocalizatorVisible(true);
      message("");
      StartNormalGame();
      break;
    case State::Dead:
    case State::EndGame:
      break;
  }
}

void NormalModeTutorialSceneManager::GiveTutorialWeapon() {
  Player* player = localPlayer();
  if (!player) return;
  player->HoldDefaultWeapon();  // a new instance, so its ammunition can be limited
  // The limit is what keeps the shooting step open: with INFINITE_AMMO in hand, StepDone would end
  // it at the next check.
  if (Entities::Weapons::AWeapon* weapon = player->weapon()) weapon->setMaxAmmo(kTutorialShots);
}

// Once: a retry in the last step keeps the routines that run.
void NormalModeTutorialSceneManager::StartNormalGame() {
  if (normalGameStarted_) return;
  normalGameStarted_ = true;
  // CheckBots never ends, so a second copy would double the rate of joining. Bots arrive singly:
  // with maxPlayers() at 8 and a level 1 fighter alone, the cap of 4 is reached after three
  // checks, about 15 seconds.
  StartRoutine(CheckBots());
  if (map()) map()->gameObject().BroadcastMessage("StartSpawning");
}

}  // namespace Game
