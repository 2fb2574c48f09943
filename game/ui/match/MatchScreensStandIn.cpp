#include "game/ui/match/MatchScreensStandIn.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/entities/Player.h"
#include "game/match/AGameSceneManager.h"
#include "game/ui/match/HUDPanelStandIn.h"
#include "game/ui/match/PausePanelStandIn.h"
#include "game/ui/match/ResultPanelStandIn.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(MatchScreensStandIn, AMatchScreens);

void MatchScreensStandIn::Describe(Engine::TypeBuilder<MatchScreensStandIn>& type) {
  type.field("m_resumePrompt", &MatchScreensStandIn::m_resumePrompt);
}

void MatchScreensStandIn::Awake() {
  AMatchScreens::Awake();
  ShowResumePrompt(false);
}

void MatchScreensStandIn::Update() {
  AMatchScreens::Update();
  // Start acts only from the HUD or the pause screen; on the result screen, or with no panel, the
  // press is ignored.
  if (!Engine::Input::GetKeyDown(Engine::KeyCode::JoystickStart)) return;
  AGameSceneManager* match = AGameSceneManager::current();
  if (!match) return;
  if (current() == Panel::HUD)
    match->PauseGame();
  else if (current() == Panel::Pause)
    match->ResumeGame();
}

void MatchScreensStandIn::Show(AMatchScreens::Panel panel) {
  AMatchScreens::Show(panel);
  switch (panel) {
    case Panel::None:
    case Panel::GameOver:  // no game-over screen before the revive work
      CloseActivePopup(true);
      HideAllPanel();
      return;
    case Panel::HUD:
      CloseActivePopup(true);
      OpenPanel<HUDPanelStandIn>();
      // Runs after OpenPanel because it acts on whichever panel is current.
      SetCurrentPanelAsRoot();
      return;
    // Unlike the other cases, this neither closes a popup nor changes the root, which leaves the
    // HUD as the root beneath.
    case Panel::Pause:
      OpenPanel<PausePanelStandIn>(true);
      return;
    case Panel::Result:
      CloseActivePopup(true);
      OpenPanel<ResultPanelStandIn>();
      SetCurrentPanelAsRoot();
      return;
  }
}

void MatchScreensStandIn::ShowFighter(const Entities::Player& fighter) {
  if (auto* hud = GetPanel<HUDPanelStandIn>()) hud->ShowFighter(fighter);
}

void MatchScreensStandIn::ShowResult(const Entities::Player& fighter) {
  if (auto* result = GetPanel<ResultPanelStandIn>()) result->ShowResult(fighter);
}

void MatchScreensStandIn::ShowResumePrompt(bool shown) {
  Engine::GameObject* prompt = m_resumePrompt.get();
  if (!prompt) return;
  prompt->SetActive(shown);
  if (shown) prompt->transform().SetAsLastSibling();
}

bool MatchScreensStandIn::resumePromptShown() const {
  // False as well when no prompt is assigned.
  return m_resumePrompt && m_resumePrompt->activeSelf();
}

}  // namespace Game::UI
