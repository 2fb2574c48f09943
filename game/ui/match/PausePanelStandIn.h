#pragma once
// Game::UI::PausePanelStandIn: the match's pause screen until the pause work replaces it, opened over the
// HUD. Resume (m_resumeButton) and back both resume the match, and back then returns to the HUD; give up
// (m_giveUpButton) asks first with the GiveUpPopup, whose yes resumes and gives the match up.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/AUIPanel.h"

namespace Game {
class AGameSceneManager;
}

namespace Game::UI {

class PausePanelStandIn : public AUIPanel {
 public:
  Engine::Ref<PushButton> m_resumeButton;
  Engine::Ref<PushButton> m_giveUpButton;

  static void Describe(Engine::TypeBuilder<PausePanelStandIn>& type);

  void Awake() override;
  void OnDestroy() override;
  bool OnBackAction() override;

  void OnResumeButtonPressed();
  void OnGiveUpButtonPressed();

 private:
  [[nodiscard]] static AGameSceneManager* Match();

  Engine::Subscription resumeClicked_, giveUpClicked_, giveUpConfirmed_;
};

}  // namespace Game::UI
