/*
 * Ties a waking scene controller to the game root and its UI manager, or sends the run to the
 * start scene when there is no root.
 */
#include "game/core/ASceneManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/SceneManager.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/GameManager.h"
#include "game/ui/AUIManager.h"

namespace Game {

ENGINE_REGISTER_TYPE(ASceneManager, Engine::Behaviour);

void ASceneManager::Describe(Engine::TypeBuilder<ASceneManager>& type) {
  type.field("m_UIManager", &ASceneManager::m_UIManager);
}

UI::AUIManager* ASceneManager::UI() const {
  return m_UIManager.get();
}

void ASceneManager::Awake() {
  if (GameManager::isInitialized()) {
    GameManager::SetCurrentSceneManager(this);
    if (UI::AUIManager* manager = m_UIManager.get()) manager->SetSceneManager(this);
    return;
  }
  // Every run goes through the start scene, which builds the root.
  spdlog::info("{}: no game root; loading the start scene", gameObject().name());
  // The load is asynchronous, so a derived Awake carries on after this call and must cope with
  // having no root.
  Engine::SceneManager::LoadSceneAsync(0);
}

void ASceneManager::SetSceneReady() {
  // The event is static, so its listeners are shared by all scene controllers.
  onSceneReady.Raise();
}

}  // namespace Game
