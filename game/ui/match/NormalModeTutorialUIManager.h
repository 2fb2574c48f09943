#pragma once
// Game::UI::NormalModeTutorialUIManager: the tutorial match's UI manager: the normal match's screens (its
// HUD with the chest marker) and the tutorial overlay above them.
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/match/NormalModeUIManager.h"

namespace Game {
class NormalModeTutorialSceneManager;
}

namespace Game::UI {

class NormalModeTutorialPanel;

class NormalModeTutorialUIManager : public NormalModeUIManager {
 public:
  Engine::Ref<NormalModeTutorialPanel> m_tutorialPanel;

  static void Describe(Engine::TypeBuilder<NormalModeTutorialUIManager>& type);

  [[nodiscard]] NormalModeTutorialPanel* tutorialPanel() const { return m_tutorialPanel.get(); }
  [[nodiscard]] NormalModeTutorialSceneManager* sceneManager() const;
  // The HUD's chest marker, shown or hidden by the tutorial's steps.
  void SetLocalizatorVisible(bool visible) const;
};

}  // namespace Game::UI
