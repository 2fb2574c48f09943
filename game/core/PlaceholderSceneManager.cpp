#include "game/core/PlaceholderSceneManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"

namespace Game {

ENGINE_REGISTER_TYPE(PlaceholderSceneManager, ASceneManager);

void PlaceholderSceneManager::Describe(Engine::TypeBuilder<PlaceholderSceneManager>& type) {
  type.field("m_playAfterSeconds", &PlaceholderSceneManager::m_playAfterSeconds)
      .field("m_waitForPlayer", &PlaceholderSceneManager::m_waitForPlayer)
      .message("Play", &PlaceholderSceneManager::PlayNow);
}

void PlaceholderSceneManager::Start() {
  if (!GameManager::isInitialized()) return;
  spdlog::info("Scene \"{}\": placeholder ready", gameObject().scene().name());
  SetSceneReady();
  // A negative delay means no timer; 0 still goes through the routine.
  if (m_playAfterSeconds >= 0.0f) StartRoutine(PlayLater());
}

void PlaceholderSceneManager::Update() {
  if (!m_waitForPlayer || playing_ || !GameManager::isInitialized()) return;
  // Back is tested first and returns, so a press that also counts as any key quits instead of
  // playing.
  if (Engine::Input::backKeyDown()) {
    Quit();
    return;
  }
  if (Engine::Input::anyKeyOrTapDown()) PlayNow();
}

void PlaceholderSceneManager::Quit() {
  GameManager::Quit();
}

void PlaceholderSceneManager::PlayNow() {
  if (playing_) return;
  playing_ = true;
  GameManager::Play();
}

Engine::Routine PlaceholderSceneManager::PlayLater() {
  co_await Engine::Wait::Seconds(m_playAfterSeconds);
  PlayNow();
}

}  // namespace Game
