#pragma once
// Game::AGameSceneManager: the controller of a match scene, the base of every mode. It loads the arena
// beside its scene, builds the waypoint graph when the arena announces itself, spawns the local fighter
// and the bots, keeps the list of fighters and chests, turns deaths into bot replacement or the end of
// the match, credits the banked coins to the soft currency, and handles pause, retry, give-up and quit.
//
// Order on the arena's announcement: arena taken into this scene, its scene unloaded, Nav.Load, SetupGame
// (modes spawn their set-up bots), SetSceneReady, HUD and input on (off until then, so nothing of the
// match shows over an empty screen), SpawnPlayer. EndGame runs at most once per life of the
// local fighter (a give-up during the game-over delay ends the match once, and the delay then does
// nothing). Pausing only opens the pause panel and switches the local input off; the world keeps running.
// Losing the window's focus (or being minimised) freezes and mutes the match (time scale 0, input off)
// under a "tap or press a key to resume" line; once the focus is back, the player's next key, click or
// tap restores exactly the time scale, input state and sound from before. Banked coins are credited to the
// soft currency once, whichever way the match is left: its end, a scene change, quitting, or going out of
// sight (credited and saved at once, as a phone may end the game there); only coins banked since are
// credited later.
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Wait.h"
#include "game/core/ASceneManager.h"
#include "game/types/Identifiers.h"
#include "game/ui/match/AGameUIManager.h"

namespace Game::Entities {
class Player;
}
namespace Game::Entities::Props {
class Chest;
}

namespace Game {

class AMap;
class GameCamera;

class AGameSceneManager : public ASceneManager {
 public:
  using Mode = Types::GameMode;

  Scene m_sceneToLoadOnQuit = Scene::MainMenu;
  Engine::Ref<GameCamera> m_camera;

  static void Describe(Engine::TypeBuilder<AGameSceneManager>& type);

  [[nodiscard]] static Mode currentMode() { return currentMode_; }
  [[nodiscard]] static Types::MapId currentMap() { return currentMap_; }
  // The running match controller, or none.
  [[nodiscard]] static AGameSceneManager* current() { return current_.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  [[nodiscard]] GameCamera* camera() const;
  [[nodiscard]] UI::AGameUIManager* UI() const override;
  [[nodiscard]] AMap* map() const;
  [[nodiscard]] Entities::Player* localPlayer() const { return localPlayer_.get(); }
  [[nodiscard]] std::vector<Entities::Player*> players() const;
  [[nodiscard]] std::size_t playerCount() const { return players_.size(); }
  // Bots whose marker is up but who are not in yet.
  [[nodiscard]] std::int32_t pendingBotSpawns() const { return pendingBotSpawns_; }
  [[nodiscard]] std::vector<Entities::Props::Chest*> chests() const;
  [[nodiscard]] double gameStartTime() const { return gameStartTime_; }
  [[nodiscard]] bool isFrozen() const { return frozen_.has_value(); }

  void SpawnPlayer();
  Engine::Routine SpawnBot(bool isSetup);
  void PauseGame();
  void ResumeGame();
  void GiveUp();
  void Quit() override;
  void OpenShop();
  void Respawn();
  void Resurect();
  void EndGame();
  // A revive offer's screen: the game-over panel as the root, with the carried coins that would be lost.
  void DisplayGameOver();
  void OnDoubleCoinsRewardPopupClosed();
  [[nodiscard]] Entities::Props::Chest* GetNearestChest(glm::vec2 position) const;
  void ResetChests(const Entities::Props::Chest* lastFullChest);
  void SetSoundActive(bool isActive);
  void SetMusicVolume(float volume);
  void SetSfxVolume(float volume);

 protected:
  virtual void SetupGame();
  virtual void ResetGame();
  virtual void OnPlayerKilled(Entities::Player& player);
  virtual void OnBotEnd(Entities::Player& player);
  virtual void OnLocalPlayerSetup(Entities::Player& player) = 0;
  virtual void OnBotPlayerSetup(Entities::Player& player) = 0;
  virtual void DisplayResultScreen() = 0;
  [[nodiscard]] std::string modeName() const;
  // Credits to the soft currency the local fighter's banked coins not credited yet; answers whether any were.
  bool CreditBankedCoins();

 private:
  void HookEvents();
  void HookGameOverPanel();
  void LeaveWithBankedCoins();
  void UnHookEvents();
  void OnMapLoadedInternal(AMap& map);
  void OnPlayerRevive(Entities::Player& player);
  void OnBackActionFromRootPanel();
  void OnchestFull(Entities::Props::Chest& chest);
  void HookLocalPlayer(Entities::Player& player);
  Engine::Routine OnBotGameOver(Entities::Player& player);
  Engine::Routine OnGameOver(std::int32_t life);
  void BeginLife();
  [[nodiscard]] Engine::AssetRef<Engine::Template> StartingWeapon() const;
  [[nodiscard]] Engine::AssetRef<Engine::Template> BotWeapon() const;

  static inline Mode currentMode_ = Mode::Normal;
  static inline Types::MapId currentMap_ = Types::MapId::ArenaA;
  static inline Engine::Ref<AGameSceneManager> current_;

  std::optional<Engine::Wait::Seconds> botSpawnTime_;
  std::string arenaScene_;
  Engine::Ref<AMap> map_;
  Engine::Ref<Entities::Player> localPlayer_;
  std::vector<Engine::Ref<Entities::Player>> players_;
  std::vector<Engine::Ref<Entities::Props::Chest>> chests_;
  std::vector<Engine::Subscription> subscriptions_;
  std::vector<Engine::Subscription> localPlayerRelays_;
  double gameStartTime_ = 0.0;
  std::int32_t pendingBotSpawns_ = 0;
  // Counts the local fighter's lives, so a game-over delay of an earlier life ends nothing.
  std::int32_t life_ = 0;
  bool endedThisLife_ = false;
  // The local fighter's banked coins already added to the soft currency in this life.
  std::int32_t creditedCoins_ = 0;
  void Unfreeze();

  struct Frozen {
    float timeScale;
    bool inputActive;
    bool focusBack;  // the next key, click or tap resumes
  };
  std::optional<Frozen> frozen_;
};

}  // namespace Game
