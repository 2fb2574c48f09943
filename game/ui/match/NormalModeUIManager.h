#pragma once
// Game::UI::NormalModeUIManager: the normal match's UI manager; it only narrows the scene controller and
// the HUD to the normal mode's kinds (none when they are of another kind).
#include "game/ui/match/AGameUIManager.h"

namespace Game {
class NormalModeSceneManager;
}

namespace Game::UI {

class NormalModeHUDPanel;

class NormalModeUIManager : public AGameUIManager {
 public:
  [[nodiscard]] NormalModeSceneManager* sceneManager() const;
  [[nodiscard]] NormalModeHUDPanel* HUD() const;
};

}  // namespace Game::UI
