#pragma once
// Game::UI::AUIPanel: a full screen (a menu, the shop, a match's HUD, the pause screen) owned by the
// scene's AUIManager. Panels are placed in the scene and only shown and hidden: the manager deactivates
// every panel when it registers them, and OpenPanel activates one.
//
// GetType() is the key the manager registers the panel under and pushes on its back stack: the panel's
// own registered type, unless a family of variants answers its common base so that one lookup finds
// whichever variant the scene holds. OnBackAction() is asked before back leaves the panel (true lets it
// go; the base plays the cancel sound). A panel with m_backButton goes back when that button is clicked.
// m_keyboardNavigation false (a match's HUD, where the pad's A button also fires) keeps keys and pad
// buttons from selecting or pressing the panel's controls while it is current; taps still work.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {
class TypeDescriptor;
}

namespace Game::UI {

class AUIManager;
class PushButton;

class AUIPanel : public Engine::Behaviour {
 public:
  Engine::Ref<PushButton> m_backButton;
  bool m_keyboardNavigation = true;

  static void Describe(Engine::TypeBuilder<AUIPanel>& type);

  void Awake() override;
  void OnDestroy() override;

  [[nodiscard]] AUIManager* UIManager() const;
  void SetUIManager(AUIManager* manager);

  virtual void OnBackButtonPressed();
  [[nodiscard]] virtual const Engine::TypeDescriptor& GetType() const;
  virtual bool OnBackAction();

 private:
  Engine::Ref<AUIManager> uiManager_;
  Engine::Subscription backButtonClicked_;
};

}  // namespace Game::UI
