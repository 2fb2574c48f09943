#pragma once
// Game::UI::AGameUIManager: the UI manager of a match scene. Its panels are the HUD (found once, on
// creation, as HUD()), the pause, game-over and result screens. Back on the root panel raises
// onLeaveRootPanel, which the match controller turns into a pause (from the HUD) or leaving the match
// (from any other root). A controller's Start button pauses from the HUD and resumes from the pause
// screen, as back does. m_resumePrompt is the frozen match's "tap or press a key to resume" line, shown
// over whatever panel is up.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/AUIManager.h"

namespace Engine {
class GameObject;
}
namespace Game {
class AGameSceneManager;
}

namespace Game::UI {

class AHUDPanel;

class AGameUIManager : public AUIManager {
 public:
  Engine::Event<> onLeaveRootPanel;
  Engine::Ref<Engine::GameObject> m_resumePrompt;

  static void Describe(Engine::TypeBuilder<AGameUIManager>& type);

  void Awake() override;
  void Update() override;

  [[nodiscard]] AHUDPanel* HUD() const;
  // The scene's controller as a match controller; none for a controller of another kind.
  [[nodiscard]] AGameSceneManager* sceneManager() const;

  // Whether the current panel is a T (or a variant of it) and shown.
  template <typename T>
  [[nodiscard]] bool isCurrent() const {
    return dynamic_cast<T*>(currentPanel()) != nullptr && currentPanelShown();
  }
  // The HUD as the root panel, over no popup.
  void OpenHUD();
  // Opens a panel of the end of a match as the root panel, over no popup.
  template <typename T>
  T* OpenRootPanel() {
    CloseActivePopup(true);
    T* panel = OpenPanel<T>();
    SetCurrentPanelAsRoot();
    return panel;
  }

  void ShowResumePrompt(bool shown);
  [[nodiscard]] bool resumePromptShown() const;

 protected:
  void OnLeaveRootPanel() override { onLeaveRootPanel.Raise(); }

 private:
  [[nodiscard]] bool currentPanelShown() const;

  Engine::Ref<AHUDPanel> HUD_;
};

}  // namespace Game::UI
