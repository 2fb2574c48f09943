/*
 * Turns the two answer buttons into onConfirm and onDecline, and routes every Close() through
 * Decline() so that dismissing the question also answers it.
 */
#include "game/ui/AConfirmPopup.h"

#include "game/presentation/SoundsManager.h"
#include "game/ui/PushButton.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(AConfirmPopup, AClosablePopup);

void AConfirmPopup::Describe(Engine::TypeBuilder<AConfirmPopup>& type) {
  type.field("m_acceptButton", &AConfirmPopup::m_acceptButton)
      .field("m_declineButton", &AConfirmPopup::m_declineButton);
}

void AConfirmPopup::Awake() {
  AClosablePopup::Awake();
  if (PushButton* button = m_acceptButton.get())
    acceptClicked_ = button->onClick.Subscribe([this] { OnAcceptButtonPressed(); });
  if (PushButton* button = m_declineButton.get())
    declineClicked_ = button->onClick.Subscribe([this] { OnDeclineButtonPressed(); });
}

void AConfirmPopup::OnDisable() {
  // The base class raises onClosed first, so its handlers run while the answer events still have
  // their listeners.
  AClosablePopup::OnDisable();
  onConfirm.Clear();
  onDecline.Clear();
}

void AConfirmPopup::OnDestroy() {
  acceptClicked_.Reset();
  declineClicked_.Reset();
  AClosablePopup::OnDestroy();
}

PushButton* AConfirmPopup::confirmButton() const {
  return m_acceptButton.get();
}

PushButton* AConfirmPopup::declineButton() const {
  return m_declineButton.get();
}

void AConfirmPopup::OnAcceptButtonPressed() {
  onConfirm.Raise();
  if (Audio::SoundsManager::isInitialized()) Audio::SoundsManager::PlayConfirmSound();
}

void AConfirmPopup::OnDeclineButtonPressed() {
  Decline();
}

void AConfirmPopup::Close() {
  // Declining comes first, so listeners hear the answer before the base class closes the popup.
  Decline();
  AClosablePopup::Close();
}

void AConfirmPopup::Decline() {
  onDecline.Raise();
  // Once the decline button's handlers have finished, a later Close() finds no listeners and
  // raises nothing more.
  onDecline.Clear();
}

}  // namespace Game::UI
