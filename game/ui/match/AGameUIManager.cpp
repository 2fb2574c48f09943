/*
 * Tracks the HUD and resume prompt of a match scene and routes the pad's Start button by the panel
 * on show. Awake looks the HUD up once, so HUD() is empty until then. Update lets the base manager
 * act first, then turns Start into a pause request to the match controller or a Back.
 */
#include "game/ui/match/AGameUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/entities/Player.h"
#include "game/match/AGameSceneManager.h"
#include "game/ui/match/AHUDPanel.h"
#include "game/ui/match/PausePanel.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(AGameUIManager, AUIManager);

void AGameUIManager::Describe(Engine::TypeBuilder<AGameUIManager>& type) {
  type.field("m_resumePrompt", &AGameUIManager::m_resumePrompt);
}

void AGameUIManager::Awake() {
  AUIManager::Awake();
  HUD_ = GetPanel<AHUDPanel>();
  ShowResumePrompt(false);
}

void AGameUIManager::Update() {
  AUIManager::Update();
  // An open popup blocks Start, so the panel under it neither pauses nor resumes.
  if (!Engine::Input::GetKeyDown(Engine::KeyCode::JoystickStart) || activePopup()) return;
  // The two cases must stay exclusive: with separate tests, a pause that opened PausePanel at once
  // would be undone by the same press.
  if (isCurrent<AHUDPanel>()) {
    if (AGameSceneManager* match = sceneManager()) match->PauseGame();
  } else if (isCurrent<PausePanel>()) {
    Back();
  }
}

AHUDPanel* AGameUIManager::HUD() const {
  return HUD_.get();
}

AGameSceneManager* AGameUIManager::sceneManager() const {
  return dynamic_cast<AGameSceneManager*>(AUIManager::sceneManager());
}

bool AGameUIManager::currentPanelShown() const {
  const AUIPanel* panel = currentPanel();
  return panel && panel->gameObject().activeSelf();
}

void AGameUIManager::OpenHUD() {
  OpenRootPanel<AHUDPanel>();
}

void AGameUIManager::ShowResumePrompt(bool shown) {
  Engine::GameObject* prompt = m_resumePrompt.get();
  if (!prompt) return;
  prompt->SetActive(shown);
  // Moved to the end at each showing, as siblings may have been added since the last one.
  if (shown) prompt->transform().SetAsLastSibling();
}

bool AGameUIManager::resumePromptShown() const {
  return m_resumePrompt && m_resumePrompt->activeSelf();
}

}  // namespace Game::UI
