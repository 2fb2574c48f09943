#pragma once
// Game::UI::MainMenuUIManager: the main menu's UI manager. Its panels are MainPanel (the root),
// ShopPanel, SettingsPanel and LeaveGamePanel; its popups the confirmations and the crate popup. Back on
// the root panel asks before leaving the game (LeaveGamePanel). While a match is starting it ignores the
// back key, so nothing can be opened over the loading screen.
#include "engine/core/TypeBuilder.h"
#include "game/ui/AUIManager.h"

namespace Game::UI {

class MainMenuSceneManager;

class MainMenuUIManager : public AUIManager {
 public:
  static void Describe(Engine::TypeBuilder<MainMenuUIManager>& type);

  [[nodiscard]] MainMenuSceneManager* sceneManager() const;
  void Update() override;

 protected:
  void OnLeaveRootPanel() override;
};

}  // namespace Game::UI
