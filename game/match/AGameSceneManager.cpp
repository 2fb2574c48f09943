/*
 * Carries a match from the loading of its arena to the player's exit, mostly by reacting to
 * events. Start requests the arena scene, and the arena's onMapLoaded drives the set-up that ends
 * in SpawnPlayer; kills then start timed routines that either replace a bot or reach EndGame. Two
 * pieces of shared state keep late or repeated calls harmless: life_ with endedThisLife_ for the
 * end of a match, and creditedCoins_ for the coins. The subscriptions capture this controller, so
 * they are dropped in OnDestroy.
 */
#include "game/match/AGameSceneManager.h"

#include <spdlog/spdlog.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/BonusRewardGaugeManager.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/components/CharacterSheet.h"
#include "game/entities/components/controllers/BotPlayerController.h"
#include "game/entities/components/controllers/LocalPlayerController.h"
#include "game/entities/props/Chest.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/input/InputManager.h"
#include "game/match/AMap.h"
#include "game/match/GameCamera.h"
#include "game/match/GameEntities.h"
#include "game/match/PlayerHelper.h"
#include "game/pathfinding/Nav.h"
#include "game/pathfinding/NavNode.h"
#include "game/presentation/SoundsManager.h"
#include "game/types/MathHelper.h"
#include "game/ui/UISoftCurrencyUpdater.h"
#include "game/ui/match/AGameUIManager.h"
#include "game/ui/match/AHUDPanel.h"
#include "game/ui/match/AResultScreenPanel.h"
#include "game/ui/match/GameOverPanel.h"
#include "game/ui/match/PausePanel.h"
#include "game/ui/menu/MainMenuSceneManager.h"

namespace Game {

namespace {
// A weapon or power-up dropped for the first time mid-match would otherwise draw its sprites from the
// SVGs then, in the middle of a frame.
void PreparePickupSprites(const GameAssets& assets) {
  if (!Engine::WorldRenderer::current()) return;  // sprites are loaded only where something draws
  const auto prepare = [](const std::string& sprite) {
    if (!sprite.empty()) (void)Engine::Sprite::Find(sprite);
  };
  for (const auto& weapon : assets.weapons) {
    prepare(weapon.gfxs.collectibleSprite);
    prepare(weapon.gfxs.collectibleOutline);
    prepare(weapon.gfxs.ownedSideSprite);
    prepare(weapon.gfxs.ownedFrontSprite);
  }
  for (const auto& powerUp : assets.powerUps) prepare(powerUp.gfxs.collectibleSprite);
}
}  // namespace

ENGINE_REGISTER_TYPE(AGameSceneManager, ASceneManager);

using Entities::Player;
using Entities::Props::Chest;
using Input::InputManager;
using UI::AHUDPanel;
using UI::AResultScreenPanel;
using UI::GameOverPanel;
using UI::PausePanel;

namespace {
// Parent for each fighter spawned here. Null when there is no players object, and Instantiate then
// gets a null parent.
Engine::Transform* PlayersContainer() {
  Engine::GameObject* players = GameEntities::players();
  return players ? &players->transform() : nullptr;
}
}  // namespace

void AGameSceneManager::Describe(Engine::TypeBuilder<AGameSceneManager>& type) {
  using S = AGameSceneManager;
  // The quoted names are registered separately from the C++ identifiers: renaming a method here
  // does not rename its message.
  type.field("m_sceneToLoadOnQuit", &S::m_sceneToLoadOnQuit)
      .field("m_camera", &S::m_camera)
      .message("PauseGame", &S::PauseGame)
      .message("ResumeGame", &S::ResumeGame)
      .message("GiveUp", &S::GiveUp)
      .message("Quit", &S::Quit)
      .message("OpenShop", &S::OpenShop)
      .message("Respawn", &S::Respawn)
      .message("Resurect", &S::Resurect);
}

// --- Lifecycle ------------------------------------------------------------------------------------------

void AGameSceneManager::Awake() {
  ASceneManager::Awake();
  current_ = this;
  // Events are hooked before the early return below, well ahead of the arena load that Start
  // requests, so onMapLoaded cannot be missed.
  HookEvents();
  if (!GameManager::isInitialized()) return;
  // One wait built from the config serves every replacement bot. It stays empty without an
  // initialised GameManager, and SpawnBot(false) dereferences it.
  botSpawnTime_.emplace(GameManager::config().bots.spawnTime);
  // Any character may join mid-match as a replacement bot.
  for (const Types::Character& character : GameManager::assets().characters)
    Entities::Components::CharacterSheet::PrepareSheet(character.sheet);
  PreparePickupSprites(GameManager::assets());
}

void AGameSceneManager::Start() {
  HookGameOverPanel();
  if (!GameManager::isInitialized()) return;  // the start scene is on its way instead
  const GameDatas& datas = GameManager::datas();
  // A map given at launch wins over the saved one. The mode has no such override and comes from
  // the saved data alone.
  currentMap_ = GameManager::launch().map.value_or(static_cast<Types::MapId>(datas.map()));
  currentMode_ = static_cast<Mode>(datas.mode());
  const std::string& arenaScene = GameManager::launch().arenaScene;
  // Without an explicit scene name the map's enumerator name is used, so MapId::ArenaA loads the
  // scene "ArenaA" and an arena scene must be named like its enumerator. The name is kept because
  // OnMapLoadedInternal unloads the scene by it.
  arenaScene_ = arenaScene.empty() ? std::string(Engine::EnumToString(currentMap_)) : arenaScene;
  Engine::SceneManager::LoadSceneAsync(arenaScene_, Engine::LoadSceneMode::Additive);
  // Nothing of the match shows before its arena: no HUD or sticks over an empty screen.
  if (UI()) UI()->HideAllPanel();
  InputManager::setIsActive(false);
}

void AGameSceneManager::OnDestroy() {
  // Comes first, while the local fighter may still be there to read the banked coins from.
  LeaveWithBankedCoins();
  UnHookEvents();
  localPlayerRelays_.clear();
  // The time scale belongs to the engine, not to this scene: a match destroyed while frozen would
  // leave the next scene standing still at 0.
  Unfreeze();
  Pathfinding::Nav::UnLoad();
  // Another controller may have made itself current in its Awake before this one is destroyed, and
  // its entry must survive.
  if (current_.get() == this) current_.reset();
}

// A phone's engine freezes an app sent to the background; a desktop window losing focus does the same.
// Back in focus, the match waits for the player: a thumb or a hand may not be on the controls yet.
void AGameSceneManager::OnApplicationFocus(bool focused) {
  // The test on frozen_ keeps a second loss of focus from recording the frozen state as the one to
  // restore. With a match at scale 1 and input on, a second capture would store 0 and off, and
  // resuming would change nothing.
  if (!focused && !frozen_) {
    frozen_ = Frozen{Engine::Time::timeScale(), InputManager::isActive(), false};
    Engine::Time::setTimeScale(0.0f);
    InputManager::setIsActive(false);
    if (GameManager::isInitialized()) GameManager::MuteSound();
    if (UI()) UI()->ShowResumePrompt(true);
    return;
  }
  if (focused && frozen_) frozen_->focusBack = true;
}

void AGameSceneManager::Update() {
  // The resume key is polled here, so this method has to keep running while the time scale is 0.
  if (!frozen_ || !frozen_->focusBack) return;
  if (Engine::Input::anyKeyOrTapDown()) Unfreeze();
}

// Does nothing when the match is not frozen, so OnDestroy calls it without a check. Input that was
// already off before the freeze, for a paused or dead fighter, is put back to off.
void AGameSceneManager::Unfreeze() {
  if (!frozen_) return;
  Engine::Time::setTimeScale(frozen_->timeScale);
  InputManager::setIsActive(frozen_->inputActive);
  frozen_.reset();
  if (GameManager::isInitialized()) GameManager::UnMuteSound();
  if (UI()) UI()->ShowResumePrompt(false);
}

void AGameSceneManager::OnApplicationPause(bool paused) {
  // A pause counts as a loss of focus. When a platform sends both notifications, the second finds
  // frozen_ set and captures nothing.
  OnApplicationFocus(!paused);
  // Out of sight the game may be ended without another word (a phone, a closing tab).
  if (paused) LeaveWithBankedCoins();
}

void AGameSceneManager::OnApplicationQuit() {
  LeaveWithBankedCoins();
}

// Banked coins are the player's whatever way the match is left: credit what was not credited yet, then
// save (the root's own save on the same notification may already have run).
void AGameSceneManager::LeaveWithBankedCoins() {
  // The initialisation test stands first because crediting reads the saved data. The save depends
  // on something having been credited, so a quit followed by OnDestroy writes once here.
  if (!GameManager::isInitialized() || !CreditBankedCoins()) return;
  GameManager::SaveGameDatas();
}

// Adds only the difference since the last credit, which makes repeated calls harmless. With 30
// coins already credited and 50 banked, it adds 20 and moves creditedCoins_ to 50; an immediate
// second call finds 50 <= 50 and returns false. Without a local fighter it returns false too.
bool AGameSceneManager::CreditBankedCoins() {
  const Player* player = localPlayer_.get();
  if (!player || player->savedCoins() <= creditedCoins_) return false;
  GameDatas& datas = GameManager::datas();
  datas.setSoftCurrency(
      Helpers::MathHelper::SaturatingAdd(datas.softCurrency(), player->savedCoins() - creditedCoins_));
  creditedCoins_ = player->savedCoins();
  return true;
}

// The map and player events exist independently of this controller, while the callbacks capture
// this. The tokens therefore have to go into subscriptions_, which OnDestroy clears.
void AGameSceneManager::HookEvents() {
  subscriptions_.push_back(AMap::onMapLoaded.Subscribe([this](AMap* arena) {
    if (arena) OnMapLoadedInternal(*arena);
  }));
  subscriptions_.push_back(Player::onPlayerAdded.Subscribe([this](Player* player) {
    if (player) players_.emplace_back(player);
  }));
  subscriptions_.push_back(Player::onPlayerRemoved.Subscribe([this](Player* player) {
    // Expired entries are swept out along with the removed fighter, because playerCount() counts
    // raw entries without looking at whether they are still alive.
    std::erase_if(players_,
                  [player](const Engine::Ref<Player>& entry) { return entry.get() == player || !entry; });
  }));
  subscriptions_.push_back(Player::onPlayerKilled.Subscribe([this](Player* player, Player*) {
    if (player) OnPlayerKilled(*player);
  }));
  subscriptions_.push_back(Player::onPlayerRevive.Subscribe([this](Player* player) {
    if (player) OnPlayerRevive(*player);
  }));
  if (UI())
    subscriptions_.push_back(UI()->onLeaveRootPanel.Subscribe([this] { OnBackActionFromRootPanel(); }));
}

// Once the UI manager has registered its panels (its Awake may come after this controller's).
void AGameSceneManager::HookGameOverPanel() {
  GameOverPanel* gameOver = UI() ? UI()->GetPanel<GameOverPanel>() : nullptr;
  if (!gameOver) return;
  // The button and the timeout may both fire for one panel; EndGame's own guard lets only the
  // first take effect.
  subscriptions_.push_back(gameOver->onClickNoButton.Subscribe([this] { EndGame(); }));
  subscriptions_.push_back(gameOver->onTimeOut.Subscribe([this] { EndGame(); }));
}

void AGameSceneManager::UnHookEvents() {
  // Covers the chest and game-over panel subscriptions as well, since they share this list. The
  // HUD relays have their own list and are cleared separately.
  subscriptions_.clear();
}

// --- Set-up ---------------------------------------------------------------------------------------------

void AGameSceneManager::OnMapLoadedInternal(AMap& arena) {
  map_ = &arena;
  // The arena has to leave its own scene before that scene is unloaded below, or it would be
  // unloaded with it.
  Engine::SceneManager::MoveGameObjectToScene(&arena.gameObject().transform().root().gameObject(),
                                              &gameObject().scene());
  Engine::SceneManager::UnloadSceneAsync(arenaScene_);
  // The waypoints must exist before SetupGame and SpawnPlayer, since both bots and the local
  // fighter take their spawn position from Nav::GetRandomNode.
  Pathfinding::Nav::Load();
  SetupGame();
  SetSceneReady();
  if (UI()) UI()->OpenHUD();
  InputManager::setIsActive(true);
  SpawnPlayer();
}

void AGameSceneManager::SetupGame() {
  chests_.clear();
  std::vector<Chest*> found;
  // The arena has already been moved into this scene, so this search reaches its chests too.
  for (Engine::GameObject* root : gameObject().scene().rootGameObjects())
    root->GetComponentsInChildren<Chest>(found);
  for (Chest* chest : found) {
    chests_.emplace_back(chest);
    subscriptions_.push_back(chest->onChestFull.Subscribe([this](Chest* full) {
      if (full) OnchestFull(*full);
    }));
  }
  gameStartTime_ = Engine::Time::time();
}

// With the bonus active and something unlocked, draws one unlocked weapon at its first level.
// Range's upper bound has to be exclusive because the draw is used as an index: 3 unlocked weapons
// give 0, 1 or 2. A drawn weapon without levels falls through to the configured default, which
// must have at least one.
Engine::AssetRef<Engine::Template> AGameSceneManager::StartingWeapon() const {
  const GameDatas& datas = GameManager::datas();
  const GameAssets& assets = GameManager::assets();
  if (datas.startWithWeaponBonus() && datas.unlockedWeaponsCount() > 0) {
    const auto drawn = static_cast<std::size_t>(Engine::Random::Range(0, datas.unlockedWeaponsCount()));
    const auto id = static_cast<std::size_t>(datas.unlockedWeapons()[drawn].id());
    const auto& levels = assets.weapons.at(id).levels;
    if (!levels.empty()) return levels.front();
  }
  return assets.weapons.at(static_cast<std::size_t>(GameManager::config().player.defaultWeapon)).levels.at(0);
}

Engine::AssetRef<Engine::Template> AGameSceneManager::BotWeapon() const {
  const GameAssets& assets = GameManager::assets();
  const GameConfig& config = GameManager::config();
  std::size_t id = static_cast<std::size_t>(config.player.defaultWeapon);
  // The chance is a percentage: at 30, a roll of 12.5 picks a random weapon and a roll of 70 keeps
  // the default. The random pick starts at index 1, so index 0 is left out, and the count test
  // avoids an empty range when there is just one weapon.
  if (Engine::Random::Range(0.0f, 100.0f) < config.bots.chanceToSpawnWithWeapon && assets.weaponsCount() > 1)
    id = static_cast<std::size_t>(Engine::Random::Range(1, assets.weaponsCount()));
  return assets.weapons.at(id).levels.at(0);
}

void AGameSceneManager::SpawnPlayer() {
  const GameDatas& datas = GameManager::datas();
  const Pathfinding::NavNode* node = Pathfinding::Nav::GetRandomNode();
  // Until the tutorial is done, a map with a tutorial node overrides the random position.
  if (!datas.tutorialDone() && map_ && map_->tutorialSpawnNode) node = map_->tutorialSpawnNode.get();
  if (!node) {
    spdlog::error("AGameSceneManager - no waypoint to spawn the fighter on");
    return;
  }
  Engine::GameObject* object =
      Engine::Instantiate(GameManager::assets().player, PlayersContainer(), node->position());
  auto* player = object ? object->GetComponent<Player>() : nullptr;
  if (!player) {
    spdlog::error("AGameSceneManager - the fighter template has no Player");
    return;
  }
  localPlayer_ = player;
  if (m_camera) m_camera->setTarget(player);
  object->AddComponent<Entities::Components::Controllers::LocalPlayerController>();
  // The relays and the mode's own set-up come before Spawn, so that value changes raised while it
  // runs already reach the HUD.
  HookLocalPlayer(*player);
  OnLocalPlayerSetup(*player);
  player->Spawn(static_cast<Player::Character::Id>(datas.character()), datas.nickname(), StartingWeapon(),
                GameManager::config().player.defaultMaxHealth, false);
  Audio::SoundsManager::PlayMatchStartSound();
  BeginLife();
}

// A game-over delay started in an earlier life ends nothing.
void AGameSceneManager::BeginLife() {
  life_ += 1;
  endedThisLife_ = false;
  // The count restarts together with the fighter's own: this relies on savedCoins also starting
  // from 0 in the new life, as coins carried over would be credited again.
  creditedCoins_ = 0;
}

void AGameSceneManager::HookLocalPlayer(Player& player) {
  // Dropping the earlier relays first keeps a second call from updating the HUD twice per change.
  localPlayerRelays_.clear();
  // The HUD is looked up at each change: a relay never outlives the scene's UI, but the HUD may be absent.
  const auto hud = [this]() -> AHUDPanel* { return UI() ? UI()->HUD() : nullptr; };
  // Turns an event without arguments into a HUD update that reads the current value from the
  // fighter. The callback holds the fighter by reference, so it must not be run after that fighter
  // is gone.
  const auto relay = [&](Engine::Event<>& event, auto update) {
    localPlayerRelays_.push_back(event.Subscribe([hud, update, &player] {
      if (AHUDPanel* panel = hud()) update(*panel, player);
    }));
  };
  relay(player.onInterestRationValueChanged,
        [](AHUDPanel& panel, const Player& p) { panel.setPlayerInterestRatio(p.interestRatio()); });
  relay(player.onSavedCoinsValueChanged,
        [](AHUDPanel& panel, const Player& p) { panel.setPlayerSavedCoins(p.savedCoins()); });
  relay(player.onWeaponChanged, [](AHUDPanel& panel, const Player& p) { panel.setPlayerWeapon(p.weapon()); });
  // The ammo event can arrive with no weapon in hand, in which case the HUD is left as it is.
  relay(player.onAmmoCountChanged, [](AHUDPanel& panel, const Player& p) {
    if (p.weapon()) panel.setPlayerAmmo(p.weapon()->ammo());
  });
  relay(player.onScoreValueChanged,
        [](AHUDPanel& panel, const Player& p) { panel.setPlayerScore(p.score()); });
  relay(player.onLevelValueChanged,
        [](AHUDPanel& panel, const Player& p) { panel.setPlayerLevel(p.level()); });
  relay(player.onHealthValueChanged, [](AHUDPanel& panel, const Player& p) {
    // The maximum goes first, so the panel already has the current one when the health arrives.
    panel.setPlayerMaxHealth(p.maxHealth());
    panel.setPlayerHealth(p.health());
  });
  relay(player.onShotLanded, [](AHUDPanel& panel, const Player&) { panel.ShowHitMarker(); });
  // This event and the next carry a value of their own, which relay, made for Event<>, cannot pass
  // on.
  localPlayerRelays_.push_back(player.onAimAxisChanged.Subscribe([hud](glm::vec2 axis) {
    if (AHUDPanel* panel = hud()) panel->setAimAxis(axis);
  }));
  localPlayerRelays_.push_back(player.onPowerUpAdded.Subscribe([hud](PowerUps::APowerUp* powerUp) {
    if (AHUDPanel* panel = hud(); panel && powerUp) panel->AddPowerUP(*powerUp);
  }));
}

Engine::Routine AGameSceneManager::SpawnBot(bool isSetup) {
  // The node is chosen once, before the wait, so the marker, the effect and the bot all appear at
  // the same place. Set-up bots skip the marker and the wait.
  Pathfinding::NavNode* node = Pathfinding::Nav::GetRandomNode();
  if (!node) co_return;
  const GameAssets& assets = GameManager::assets();
  if (!isSetup) {
    Engine::GameObject* marker = assets.botSpawnMarker
                                     ? Engine::Instantiate(assets.botSpawnMarker, nullptr, node->position())
                                     : nullptr;
    // Raised only around the wait, so pendingBotSpawns() covers exactly the time between the
    // marker and the bot.
    ++pendingBotSpawns_;
    co_await *botSpawnTime_;
    --pendingBotSpawns_;
    if (marker) Engine::Destroy(marker);
    if (assets.botSpawnFx)
      GameEntities::AddEffect(assets.botSpawnFx, node->position() + glm::vec2(0.0f, 0.01f));
  }
  Engine::GameObject* object = Engine::Instantiate(assets.player, PlayersContainer(), node->position());
  auto* bot = object ? object->GetComponent<Player>() : nullptr;
  if (!bot) co_return;
  object->AddComponent<Entities::Components::Controllers::BotPlayerController>()->lastDestinationNode = node;
  OnBotPlayerSetup(*bot);
  // The saved nickname is listed explicitly because set-up bots spawn before the local fighter
  // exists in players().
  std::vector<std::string> taken{GameManager::datas().nickname()};
  for (const Player* fighter : players())
    if (fighter != bot) taken.push_back(fighter->nickname());
  bot->Spawn(PlayerHelper::GetRandomCharacterID(), PlayerHelper::GetRandomNickname(taken), BotWeapon(),
             GameManager::config().bots.defaultMaxHealth, isSetup);
}

// --- Deaths ---------------------------------------------------------------------------------------------

void AGameSceneManager::OnPlayerKilled(Player& player) {
  if (player.isBot()) {
    StartRoutine(OnBotGameOver(player));
    return;
  }
  // A death behind the result screen starts no new game-over delay.
  if (UI() && UI()->isCurrent<AResultScreenPanel>()) return;
  InputManager::setIsActive(false);
  StartRoutine(OnGameOver(life_));
}

Engine::Routine AGameSceneManager::OnBotGameOver(Player& player) {
  // The bot may be destroyed during the wait, which would leave the parameter dangling. The Ref
  // then yields null and no replacement is started.
  const Engine::Ref<Player> bot = &player;
  co_await Engine::Wait::Seconds(GameManager::config().game.gameOverDelay);
  if (Player* stillThere = bot.get()) OnBotEnd(*stillThere);
}

Engine::Routine AGameSceneManager::OnGameOver(std::int32_t life) {
  co_await Engine::Wait::Seconds(GameManager::config().game.gameOverDelay);
  // A fighter killed in life 1 starts this routine with 1. If it respawns or is revived during the
  // delay, life_ is 2 and the match goes on.
  if (life == life_) EndGame();
}

void AGameSceneManager::OnBotEnd(Player& player) {
  Engine::Destroy(&player.gameObject());
  // The false selects the mid-match path, with its marker and its botSpawnTime_ wait.
  StartRoutine(SpawnBot(false));
}

void AGameSceneManager::EndGame() {
  Player* player = localPlayer_.get();
  // The game-over delay, the game-over panel and GiveUp can each get here in the same life; the
  // first one ends the match and the others return.
  if (!player || endedThisLife_) return;
  endedThisLife_ = true;
  GameDatas& datas = GameManager::datas();
  // Credited before the result screen is displayed, so the soft currency read there already
  // includes this match's coins.
  CreditBankedCoins();
  BonusRewardGaugeManager::AddScore(player->score());
  if (player->savedCoins() >= 500) datas.setWonMoreThan500inGame(true);
  DisplayResultScreen();
  Audio::SoundsManager::PlayMatchEndSound();
  // After the result screen's own credit; a player who retries match after match never leaves the scene,
  // so each match end is written at once.
  datas.SaveDatas();
  // The result screen is a pause (a fraction of a millisecond): the pages a match's churn left free go back
  // to the system, so match after match in one scene holds the memory of one.
  Engine::ProcessMemory::ReleaseFreePages();
}

void AGameSceneManager::OnPlayerRevive(Player& player) {
  // The event is raised for fighters in general, while only the local one owns the HUD and the
  // input.
  if (&player != localPlayer_.get()) return;
  if (UI()) UI()->OpenHUD();
  InputManager::setIsActive(true);
}

// --- Player actions -------------------------------------------------------------------------------------

void AGameSceneManager::PauseGame() {
  if (UI() && UI()->isCurrent<PausePanel>()) return;
  if (UI()) UI()->OpenPanel<PausePanel>();
  InputManager::setIsActive(false);
}

// Only a living fighter on a match still running gets its input back: the pause panel resumes on every
// way out of it, a give-up or an end of the match among them.
void AGameSceneManager::ResumeGame() {
  const Player* player = localPlayer_.get();
  if (!player || !player->isAlive()) return;
  if (UI() && (UI()->isCurrent<AResultScreenPanel>() || UI()->isCurrent<GameOverPanel>())) return;
  InputManager::setIsActive(true);
}

void AGameSceneManager::GiveUp() {
  GameDatas& datas = GameManager::datas();
  // Giving up counts as finishing the tutorial, so the next match no longer uses the tutorial
  // spawn node.
  if (!datas.tutorialDone()) datas.setTutorialDone(true);
  if (Player* player = localPlayer_.get()) player->ForceDie();
  InputManager::setIsActive(false);
  // Ends the match at once instead of after the delay. A delay still running calls EndGame later
  // and finds endedThisLife_ set.
  EndGame();
  AnalyticsManager::NewDesignEvent("Game:" + modeName() + ":GiveUp");
}

void AGameSceneManager::Quit() {
  AnalyticsManager::NewDesignEvent("Game:" + modeName() + ":Quit");
  CreditBankedCoins();  // before the scene change's save
  GameManager::LoadScene(m_sceneToLoadOnQuit);
}

void AGameSceneManager::OpenShop() {
  // Has to be set before Quit requests the menu scene, which reads it when it starts.
  UI::MainMenuSceneManager::openShopAtStartUp = true;
  Quit();
}

void AGameSceneManager::Respawn() {
  const Pathfinding::NavNode* node = Pathfinding::Nav::GetRandomNode();
  Player* player = localPlayer_.get();
  // Checked before anything is reset, so a respawn that cannot happen leaves the chests, the clock
  // and the current life untouched.
  if (!node || !player) return;
  ResetGame();
  // Unlike Resurect, this opens a full new life: the match can end again and coins are counted
  // from 0.
  BeginLife();
  player->Respawn(node->position());
  AnalyticsManager::NewDesignEvent("Game:" + modeName() + ":Respawn");
}

void AGameSceneManager::Resurect() {
  AnalyticsManager::NewDesignEvent("Game:" + modeName() + ":Revive");
  Player* player = localPlayer_.get();
  if (!player) return;
  // Cancels the game-over delay of the life it revives; a match already ended stays ended, so banked
  // coins are never credited twice.
  life_ += 1;
  player->Resurect();
}

void AGameSceneManager::ResetGame() {
  ResetChests(nullptr);
  gameStartTime_ = Engine::Time::time();
}

void AGameSceneManager::DisplayGameOver() {
  GameOverPanel* panel = UI() ? UI()->OpenRootPanel<GameOverPanel>() : nullptr;
  const Player* player = localPlayer_.get();
  if (!panel || !player) return;
  const GameConfig& config = GameManager::config();
  const auto level = static_cast<std::size_t>(GameManager::datas().coinSaverBonusLevel());
  const auto& shares = config.game.coinsSaverBonusPercentagePerLevel;
  // A level beyond the table saves nothing, so all carried coins are shown as lost. With a share
  // of 25 the saved part is 0.25, and 90 carried coins give 0.75 * 90 = 67.5, shown as 68.
  const float saved = level < shares.size() ? static_cast<float>(shares[level]) / 100.0f : 0.0f;
  panel->setCoinsNotSaved(
      static_cast<std::int32_t>(std::lround((1.0f - saved) * static_cast<float>(player->coins()))));
}

void AGameSceneManager::OnDoubleCoinsRewardPopupClosed() {
  UI::UISoftCurrencyUpdater::TriggerUpdate();
}

void AGameSceneManager::OnBackActionFromRootPanel() {
  // Going back from the HUD pauses the match; from any other root panel it leaves the match.
  if (UI() && UI()->isCurrent<AHUDPanel>()) {
    PauseGame();
    return;
  }
  Quit();
}

void AGameSceneManager::SetSoundActive(bool isActive) {
  GameManager::datas().setSoundActive(isActive);
}

void AGameSceneManager::SetMusicVolume(float volume) {
  GameManager::datas().setMusicVolume(volume);
}

void AGameSceneManager::SetSfxVolume(float volume) {
  GameManager::datas().setSfxVolume(volume);
}

// --- Chests ---------------------------------------------------------------------------------------------

Chest* AGameSceneManager::GetNearestChest(glm::vec2 position) const {
  Chest* nearest = nullptr;
  float best = 0.0f;
  for (const auto& entry : chests_) {
    Chest* chest = entry.get();
    if (!chest || chest->full()) continue;
    const float distance = glm::distance(position, chest->transform().position());
    // The test on nearest lets the first candidate in, since best is still 0 then. On a tie the
    // earlier chest stays: distances 5, 3 and 3 give the second. The result is null when every
    // chest is full or gone.
    if (nearest && distance >= best) continue;
    nearest = chest;
    best = distance;
  }
  return nearest;
}

// The given chest keeps its state; null spares none, which is how ResetGame starts over.
void AGameSceneManager::ResetChests(const Chest* lastFullChest) {
  for (const auto& entry : chests_)
    if (Chest* chest = entry.get(); chest && chest != lastFullChest) chest->ResetChest();
}

void AGameSceneManager::OnchestFull(Chest& chest) {
  // Waits until no remaining chest can take more; destroyed ones do not count. With three chests,
  // filling the third empties the other two and leaves the third full, so GetNearestChest skips it
  // in the next round.
  for (const auto& entry : chests_)
    if (entry && !entry->full()) return;
  ResetChests(&chest);
}

// --- Queries --------------------------------------------------------------------------------------------

UI::AGameUIManager* AGameSceneManager::UI() const {
  // Null when there is no UI manager or it is of another type, hence the check before each use.
  return dynamic_cast<UI::AGameUIManager*>(m_UIManager.get());
}

GameCamera* AGameSceneManager::camera() const {
  return m_camera.get();
}

AMap* AGameSceneManager::map() const {
  return map_.get();
}

// Skips fighters already destroyed, so the list can be shorter than playerCount().
std::vector<Player*> AGameSceneManager::players() const {
  std::vector<Player*> list;
  for (const auto& entry : players_)
    if (Player* player = entry.get()) list.push_back(player);
  return list;
}

std::vector<Chest*> AGameSceneManager::chests() const {
  std::vector<Chest*> list;
  for (const auto& entry : chests_)
    if (Chest* chest = entry.get()) list.push_back(chest);
  return list;
}

std::string AGameSceneManager::modeName() const {
  // Forms the middle part of the analytics event names, such as "Game:Normal:Quit".
  return std::string(Engine::EnumToString(static_cast<Mode>(GameManager::datas().mode())));
}

}  // namespace Game
