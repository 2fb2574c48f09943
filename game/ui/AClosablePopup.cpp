/*
 * Connects the optional close button to Close() and tells the opener when the popup is
 * deactivated.
 */
#include "game/ui/AClosablePopup.h"

#include "game/presentation/SoundsManager.h"
#include "game/ui/PushButton.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(AClosablePopup, AUIPopup);

void AClosablePopup::Describe(Engine::TypeBuilder<AClosablePopup>& type) {
  type.field("m_closeButton", &AClosablePopup::m_closeButton);
}

void AClosablePopup::Awake() {
  AUIPopup::Awake();
  if (PushButton* button = m_closeButton.get())
    closeClicked_ = button->onClick.Subscribe([this] { OnCloseButtonPressed(); });
}

// Handlers run before the list is cleared and before the base class does its own work, so clearing
// first would leave nobody to notify.
void AClosablePopup::OnDisable() {
  if (!gameObject().destroyRequested()) onClosed.Raise();
  onClosed.Clear();
  AUIPopup::OnDisable();
}

void AClosablePopup::OnDestroy() {
  // The click handler captures this, so the subscription ends with the popup.
  closeClicked_.Reset();
}

PushButton* AClosablePopup::closeButton() const {
  return m_closeButton.get();
}

void AClosablePopup::OnCloseButtonPressed() {
  Close();
  if (Audio::SoundsManager::isInitialized()) Audio::SoundsManager::PlayCancelSound();
}

}  // namespace Game::UI
