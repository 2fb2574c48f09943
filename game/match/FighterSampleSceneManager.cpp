/*
 * Drives a one-fighter test scene through an event chain. Awake subscribes to the map
 * announcement, Start requests the arena, and the real set-up happens later in OnMapLoaded, which
 * adopts the map, loads the waypoints, spawns the fighter and marks the scene ready. The shared
 * state is fighter_: it stays empty until a spawn has fully succeeded, and both update methods do
 * nothing while it is empty.
 */
#include "game/match/FighterSampleSceneManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/components/controllers/LocalPlayerController.h"
#include "game/match/AMap.h"
#include "game/match/GameCamera.h"
#include "game/match/GameEntities.h"
#include "game/pathfinding/Nav.h"
#include "game/pathfinding/NavNode.h"

namespace Game {

ENGINE_REGISTER_TYPE(FighterSampleSceneManager, ASceneManager);

void FighterSampleSceneManager::Describe(Engine::TypeBuilder<FighterSampleSceneManager>& type) {
  using S = FighterSampleSceneManager;
  type.field("m_camera", &S::m_camera)
      .field("m_character", &S::m_character)
      .field("m_nickname", &S::m_nickname)
      .field("m_hitDamage", &S::m_hitDamage)
      .field("m_stepDamage", &S::m_stepDamage)
      .field("m_scoreStep", &S::m_scoreStep);
}

// The subscription must exist before Start asks for the arena, or the announcement could pass
// unheard and no fighter would be spawned.
void FighterSampleSceneManager::Awake() {
  ASceneManager::Awake();
  mapLoaded_ = AMap::onMapLoaded.Subscribe([this](AMap* map) {
    if (map) OnMapLoaded(*map);
  });
}

void FighterSampleSceneManager::Start() {
  if (!GameManager::isInitialized()) return;  // the start scene is on its way instead
  // The load is asynchronous, so nothing of the arena can be used on return; work goes on in
  // OnMapLoaded.
  Engine::SceneManager::LoadSceneAsync("ArenaA", Engine::LoadSceneMode::Additive);
}

void FighterSampleSceneManager::OnDestroy() {
  // The handler captures this, so the subscription has to end with the object.
  mapLoaded_.Reset();
  Pathfinding::Nav::UnLoad();
}

Entities::Player* FighterSampleSceneManager::fighter() const {
  return fighter_.get();
}

// The order matters: SpawnFighter may fall back on a random waypoint, which needs Nav::Load to
// have run, and the scene is reported ready only after the spawn was attempted.
void FighterSampleSceneManager::OnMapLoaded(AMap& map) {
  // The root is moved rather than the map's own object, so the whole arena hierarchy comes along.
  Engine::SceneManager::MoveGameObjectToScene(&map.gameObject().transform().root().gameObject(),
                                              &gameObject().scene());
  Pathfinding::Nav::Load();
  SpawnFighter();
  SetSceneReady();
}

void FighterSampleSceneManager::SpawnFighter() {
  // The tutorial's start is open ground, so the sample's first steps are never against a wall.
  const AMap* arena = AMap::current();
  const Pathfinding::NavNode* node =
      arena && arena->tutorialSpawnNode ? arena->tutorialSpawnNode.get() : Pathfinding::Nav::GetRandomNode();
  const GameAssets& assets = GameManager::assets();
  if (!node || !assets.player) {
    spdlog::error("FighterSampleSceneManager: no waypoint or no fighter template to spawn");
    return;
  }
  // Without a players container the fighter is created with no parent, at the same node position.
  Engine::GameObject* players = GameEntities::players();
  Engine::GameObject* object =
      Engine::Instantiate(assets.player, players ? &players->transform() : nullptr, node->position());
  object->AddComponent<Entities::Components::Controllers::LocalPlayerController>();
  auto* player = object->GetComponent<Entities::Player>();
  if (!player) {
    spdlog::error("FighterSampleSceneManager: the fighter template has no Player");
    return;
  }
  const GameConfig& config = GameManager::config();
  // The default weapon's value doubles as the index into assets.weapons; the fighter starts with
  // the first entry of that weapon's levels.
  const auto weapon = static_cast<std::size_t>(config.player.defaultWeapon);
  player->Spawn(m_character, m_nickname, assets.weapons.at(weapon).levels.front(),
                config.player.defaultMaxHealth, false);
  // Set only after Spawn, so the trial keys cannot reach a half-prepared fighter.
  fighter_ = player;
  if (m_camera) m_camera->setTarget(player);
  spdlog::info("FighterSampleSceneManager: {} spawned at ({:.2f}, {:.2f})", m_nickname, node->position().x,
               node->position().y);
}

void FighterSampleSceneManager::Update() {
  Entities::Player* player = fighter_.get();
  if (!player) return;
  using Engine::Input;
  using Engine::KeyCode;
  // Single presses are read in the frame step, because a frame may hold no physics step or
  // several, which could miss or repeat a press.
  if (Input::GetKeyDown(KeyCode::K)) player->TakeDamages(m_hitDamage);
  // Ten times the maximum outweighs whatever health is left: a maximum of 100 gives a hit of 1000.
  if (Input::GetKeyDown(KeyCode::J)) player->TakeDamages(player->maxHealth() * 10);
  if (Input::GetKeyDown(KeyCode::X)) player->setScore(player->score() + m_scoreStep);
  if (Input::GetKeyDown(KeyCode::R) && player->isDead()) {
    if (const Pathfinding::NavNode* node = Pathfinding::Nav::GetRandomNode())
      player->Respawn(node->position());
  }
}

// Damage is applied per physics step, so it does not depend on the frame rate: with m_stepDamage
// at 0.75, holding H for 40 steps deals out 30.
void FighterSampleSceneManager::FixedUpdate() {
  Entities::Player* player = fighter_.get();
  if (player && Engine::Input::GetKey(Engine::KeyCode::H)) player->TakeDamages(m_stepDamage);
}

}  // namespace Game
