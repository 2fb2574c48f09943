/*
 * Connects the resume and give-up buttons to the running match and drops those connections when
 * the panel is destroyed. The match is looked up again at each press and when the popup is
 * confirmed, so a press with no current match leaves nothing to resume. Giving up takes two steps:
 * the button only opens the popup, and the match is touched once onConfirm is raised.
 */
#include "game/ui/match/PausePanelStandIn.h"

#include "game/entities/Player.h"
#include "game/match/AGameSceneManager.h"
#include "game/ui/AUIManager.h"
#include "game/ui/PushButton.h"
#include "game/ui/match/GiveUpPopup.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(PausePanelStandIn, AUIPanel);

void PausePanelStandIn::Describe(Engine::TypeBuilder<PausePanelStandIn>& type) {
  type.field("m_resumeButton", &PausePanelStandIn::m_resumeButton)
      .field("m_giveUpButton", &PausePanelStandIn::m_giveUpButton);
}

void PausePanelStandIn::Awake() {
  AUIPanel::Awake();
  if (PushButton* button = m_resumeButton.get())
    resumeClicked_ = button->onClick.Subscribe([this] { OnResumeButtonPressed(); });
  if (PushButton* button = m_giveUpButton.get())
    giveUpClicked_ = button->onClick.Subscribe([this] { OnGiveUpButtonPressed(); });
}

void PausePanelStandIn::OnDestroy() {
  AUIPanel::OnDestroy();
  resumeClicked_.Reset();
  giveUpClicked_.Reset();
  giveUpConfirmed_.Reset();
}

AGameSceneManager* PausePanelStandIn::Match() {
  return AGameSceneManager::current();
}

bool PausePanelStandIn::OnBackAction() {
  // The match is resumed before the base class handles back, and the base class alone decides the
  // returned value.
  if (AGameSceneManager* match = Match()) match->ResumeGame();
  return AUIPanel::OnBackAction();
}

void PausePanelStandIn::OnResumeButtonPressed() {
  if (AGameSceneManager* match = Match()) match->ResumeGame();
}

void PausePanelStandIn::OnGiveUpButtonPressed() {
  AUIManager* manager = UIManager();
  auto* popup = manager ? manager->OpenPopup<GiveUpPopup>() : nullptr;
  if (!popup) return;
  // The handler captures nothing and asks for the match when the player confirms, because the
  // match may have gone while the popup was open.
  giveUpConfirmed_ = popup->onConfirm.Subscribe([] {
    AGameSceneManager* match = Match();
    if (!match) return;
    match->ResumeGame();
    match->GiveUp();
  });
}

}  // namespace Game::UI
