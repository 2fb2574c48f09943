/*
 * Adapts the shared UI manager to the main menu: its update pauses once a match is starting, and
 * leaving the root panel opens a question.
 */
#include "game/ui/menu/MainMenuUIManager.h"

#include "game/ui/menu/LeaveGamePanel.h"
#include "game/ui/menu/MainMenuSceneManager.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(MainMenuUIManager, AUIManager);

void MainMenuUIManager::Describe(Engine::TypeBuilder<MainMenuUIManager>& /*type*/) {}

MainMenuSceneManager* MainMenuUIManager::sceneManager() const {
  return dynamic_cast<MainMenuSceneManager*>(AUIManager::sceneManager());
}

void MainMenuUIManager::Update() {
  // Without a menu controller the base update still runs.
  if (const MainMenuSceneManager* menu = sceneManager(); menu && menu->startingMatch()) return;
  AUIManager::Update();
}

void MainMenuUIManager::OnLeaveRootPanel() {
  OpenPanel<LeaveGamePanel>(false);
}

}  // namespace Game::UI
