#pragma once
// Game::InitSceneManager: the start scene's controller. At its start step it loads the player data;
// once they report loaded (and the remote settings have answered), it lets the configuration apply its
// overrides and prices, then loads the main menu, or the tutorial when it is not done yet.
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/core/ASceneManager.h"

namespace Game {

class InitSceneManager : public ASceneManager {
 public:
  Scene m_sceneToLoad = Scene::MainMenu;
  bool m_gameDatasLoaded = false;

  static void Describe(Engine::TypeBuilder<InitSceneManager>& type);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnGameDatasLoaded();
  void CheckIfEveryThingLoaded();
  void LeaveStartScene();
  Engine::Routine WaitForRemoteSettings();

  Engine::Subscription datasLoaded_;
};

}  // namespace Game
