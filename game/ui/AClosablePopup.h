#pragma once
// Game::UI::AClosablePopup: a popup the player may dismiss, with an optional close button (which closes
// it and plays the cancel sound). onClosed is raised once, the next time the popup is deactivated (before
// onPopupClosed), and then forgotten, so each opener subscribes for its own opening. A popup that goes
// with its scene (the game quitting over it) was not closed: onClosed is forgotten unraised, since its
// handlers would show screens that are being destroyed too (what a popup gives is granted before it shows).
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/AUIPopup.h"

namespace Game::UI {

class PushButton;

class AClosablePopup : public AUIPopup {
 public:
  Engine::Ref<PushButton> m_closeButton;
  Engine::Event<> onClosed;

  static void Describe(Engine::TypeBuilder<AClosablePopup>& type);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  [[nodiscard]] PushButton* closeButton() const;
  virtual void OnCloseButtonPressed();

 private:
  Engine::Subscription closeClicked_;
};

}  // namespace Game::UI
