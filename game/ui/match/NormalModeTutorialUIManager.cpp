/*
 * Gives the tutorial typed access to its match controller and a way to toggle the chest marker
 * through the inherited HUD lookup.
 */
#include "game/ui/match/NormalModeTutorialUIManager.h"

#include "game/entities/Player.h"
#include "game/match/NormalModeTutorialSceneManager.h"
#include "game/ui/match/NormalModeHUDPanel.h"
#include "game/ui/match/NormalModeTutorialPanel.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(NormalModeTutorialUIManager, NormalModeUIManager);

void NormalModeTutorialUIManager::Describe(Engine::TypeBuilder<NormalModeTutorialUIManager>& type) {
  type.field("m_tutorialPanel", &NormalModeTutorialUIManager::m_tutorialPanel);
}

NormalModeTutorialSceneManager* NormalModeTutorialUIManager::sceneManager() const {
  // The qualified call is needed: an unqualified one would find this method again and recurse.
  // Gives null for another kind of controller.
  return dynamic_cast<NormalModeTutorialSceneManager*>(AGameUIManager::sceneManager());
}

void NormalModeTutorialUIManager::SetLocalizatorVisible(bool visible) const {
  if (NormalModeHUDPanel* hud = HUD()) hud->SetLocalizatorVisible(visible);
}

}  // namespace Game::UI
