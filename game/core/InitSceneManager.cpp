/*
 * Takes the game from the start scene to its first real one. Start loads the player data, whose
 * completion event starts the time check and then looks at the remote settings. When these have
 * answered, at once or after a waiting routine, LeaveStartScene finishes the configuration and
 * picks the next scene.
 */
#include "game/core/InitSceneManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/TypeBuilder.h"
#include "engine/core/Wait.h"
#include "game/core/GameDatas.h"
#include "game/core/GameManager.h"

namespace Game {

ENGINE_REGISTER_TYPE(InitSceneManager, ASceneManager);

void InitSceneManager::Describe(Engine::TypeBuilder<InitSceneManager>& type) {
  type.field("m_sceneToLoad", &InitSceneManager::m_sceneToLoad);
}

void InitSceneManager::Awake() {
  ASceneManager::Awake();
  // Subscribed in Awake, so the handler is in place before Start triggers the load it listens for.
  datasLoaded_ = GameDatas::onLoadComplete.Subscribe([this] { OnGameDatasLoaded(); });
}

void InitSceneManager::Start() {
  if (!GameManager::isInitialized()) return;  // the start scene is being loaded again
  // Needs the root's player data, which a failed start-up does not provide; hence the test above.
  GameManager::datas().LoadDatas();
}

void InitSceneManager::OnDestroy() {
  datasLoaded_.Reset();
}

void InitSceneManager::OnGameDatasLoaded() {
  m_gameDatasLoaded = true;
  // The day's reward is judged as soon as the progress it reads is there; the menu asks again on entry.
  GameManager::StartTimeCheck();
  CheckIfEveryThingLoaded();
}

void InitSceneManager::CheckIfEveryThingLoaded() {
  if (!m_gameDatasLoaded) return;
  if (!GameManager::remoteSettingsReady()) {
    StartRoutine(WaitForRemoteSettings());
    return;
  }
  LeaveStartScene();
}

Engine::Routine InitSceneManager::WaitForRemoteSettings() {
  co_await Engine::Wait::Until([] { return GameManager::remoteSettingsReady(); });
  LeaveStartScene();
}

void InitSceneManager::LeaveStartScene() {
  // Must precede every exit below, so that the next scene finds the configuration complete.
  GameManager::LateInit();
  // A scene named at launch wins even over an unfinished tutorial.
  if (const std::string& next = GameManager::launch().sceneAfterStart; !next.empty()) {
    GameManager::LoadScene(next);
    return;
  }
  if (GameManager::datas().tutorialDone()) {
    GameManager::LoadScene(m_sceneToLoad);
  } else {
    GameManager::PlayTutorial();
  }
}

}  // namespace Game
