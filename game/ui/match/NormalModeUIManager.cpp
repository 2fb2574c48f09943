/*
 * Both accessors call the base version by its qualified name, since the plain name would recurse,
 * and cast the result, so callers must check for null.
 */
#include "game/ui/match/NormalModeUIManager.h"
#include "game/entities/Player.h"

#include "game/match/NormalModeSceneManager.h"
#include "game/ui/match/NormalModeHUDPanel.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(NormalModeUIManager, AGameUIManager);

NormalModeSceneManager* NormalModeUIManager::sceneManager() const {
  return dynamic_cast<NormalModeSceneManager*>(AGameUIManager::sceneManager());
}

NormalModeHUDPanel* NormalModeUIManager::HUD() const {
  return dynamic_cast<NormalModeHUDPanel*>(AGameUIManager::HUD());
}

}  // namespace Game::UI
