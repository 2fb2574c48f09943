#include "game/core/ASceneManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/SceneManager.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/GameManager.h"

namespace Game {

ENGINE_REGISTER_TYPE(ASceneManager, Engine::Behaviour);

void ASceneManager::Awake() {
  if (GameManager::isInitialized()) {
    GameManager::SetCurrentSceneManager(this);
    return;
  }
  // Every run goes through the start scene, which builds the root.
  spdlog::info("{}: no game root; loading the start scene", gameObject().name());
  Engine::SceneManager::LoadSceneAsync(0);
}

void ASceneManager::SetSceneReady() {
  onSceneReady.Raise();
}

}  // namespace Game
