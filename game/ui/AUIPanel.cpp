/*
 * Links a panel to its manager and sends its back button there. A click goes to AUIManager::Back,
 * the same path as the back key, which asks OnBackAction before the current panel is left.
 */
#include "game/ui/AUIPanel.h"

#include "engine/core/TypeDescriptor.h"
#include "game/presentation/SoundsManager.h"
#include "game/ui/AUIManager.h"
#include "game/ui/PushButton.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(AUIPanel, Engine::Behaviour);

void AUIPanel::Describe(Engine::TypeBuilder<AUIPanel>& type) {
  type.field("m_backButton", &AUIPanel::m_backButton)
      .field("m_keyboardNavigation", &AUIPanel::m_keyboardNavigation);
}

void AUIPanel::Awake() {
  if (PushButton* button = m_backButton.get())
    backButtonClicked_ = button->onClick.Subscribe([this] { OnBackButtonPressed(); });
}

void AUIPanel::OnDestroy() {
  backButtonClicked_.Reset();
}

AUIManager* AUIPanel::UIManager() const {
  return uiManager_.get();
}

void AUIPanel::SetUIManager(AUIManager* manager) {
  uiManager_ = manager;
}

void AUIPanel::OnBackButtonPressed() {
  // Until SetUIManager has run there is no manager, and the click does nothing.
  if (AUIManager* manager = uiManager_.get()) manager->Back();
}

const Engine::TypeDescriptor& AUIPanel::GetType() const {
  return *type();
}

bool AUIPanel::OnBackAction() {
  if (Audio::SoundsManager::isInitialized()) Audio::SoundsManager::PlayCancelSound();
  return true;
}

}  // namespace Game::UI
