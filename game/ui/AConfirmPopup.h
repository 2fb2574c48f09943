#pragma once
// Game::UI::AConfirmPopup: a yes / no question. The accept button raises onConfirm (and plays the confirm
// sound), the decline button raises onDecline once; neither closes the popup, the handler does (usually
// with CloseActivePopup). Closing it any other way (the close button, back) counts as declining: Close()
// raises onDecline if anyone listens. Both events are forgotten when the popup is deactivated.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/AClosablePopup.h"

namespace Game::UI {

class AConfirmPopup : public AClosablePopup {
 public:
  Engine::Ref<PushButton> m_acceptButton;
  Engine::Ref<PushButton> m_declineButton;
  Engine::Event<> onConfirm;
  Engine::Event<> onDecline;

  static void Describe(Engine::TypeBuilder<AConfirmPopup>& type);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  [[nodiscard]] PushButton* confirmButton() const;
  [[nodiscard]] PushButton* declineButton() const;

  virtual void OnAcceptButtonPressed();
  virtual void OnDeclineButtonPressed();
  void Close() override;

 private:
  void Decline();

  Engine::Subscription acceptClicked_, declineClicked_;
};

}  // namespace Game::UI
