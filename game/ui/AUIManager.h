#pragma once
// Game::UI::AUIManager: the one UI manager of a scene with an interface; scene-specific managers derive
// from it (the main menu's, the match's) and decide what back means on the root panel.
//
// It owns the panels and popups listed in m_panels and m_popups, placed in the scene beforehand: on
// creation it registers each under its type (a panel under its GetType(), a popup under its own
// registered type), tells it its manager and deactivates it; afterwards they are only shown and hidden.
// Exactly one panel is current; previousPanels is a stack of panel types (not objects) that back pops;
// rootPanel is the first panel ever opened (or the one SetCurrentPanelAsRoot names). At most one popup
// is active: opening one closes the one before it. Back() closes the active popup if it may be closed,
// else leaves the current panel for the previous one, and on the root panel calls OnLeaveRootPanel().
// The back key (Escape, a pad's Back, the phone's back button) reaches Back() once per press, from this
// manager's Update only; a press that cancelled a text field's editing does nothing else.
//
// Focus: while a popup is active, keyboard and pad focus stays inside it; otherwise it stays in the
// current panel (none at all with the panel's m_keyboardNavigation off). Each opening selects its first
// control. Asking for a type that is not registered logs "<Manager> - Do not have panel <Type>" (or
// popup) and answers null; nothing changes.
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeDescriptor.h"
#include "game/ui/AUIPanel.h"
#include "game/ui/AUIPopup.h"

namespace Game {
class ASceneManager;
}

namespace Game::UI {

class AUIManager : public Engine::Behaviour {
 public:
  using Type = const Engine::TypeDescriptor*;

  std::vector<Engine::Ref<AUIPanel>> m_panels;
  std::vector<Engine::Ref<AUIPopup>> m_popups;

  static void Describe(Engine::TypeBuilder<AUIManager>& type);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  [[nodiscard]] ASceneManager* sceneManager() const;
  void SetSceneManager(ASceneManager* manager);

  AUIPanel* OpenPanel(Type type, bool reopen, bool additive);
  template <typename T>
  T* OpenPanel(bool additive = false) {
    return dynamic_cast<T*>(OpenPanel(Engine::TypeOf<T>::descriptor, false, additive));
  }
  [[nodiscard]] AUIPanel* GetPanel(Type type) const;
  // Whether a panel of the type is registered; unlike GetPanel, asking is no error.
  [[nodiscard]] bool HasPanel(Type type) const;
  // Registers a panel made after this manager woke (a screen built on demand) as Awake registers the
  // scene's; it starts hidden.
  void AddPanel(AUIPanel& panel);
  template <typename T>
  [[nodiscard]] T* GetPanel() const {
    return dynamic_cast<T*>(GetPanel(Engine::TypeOf<T>::descriptor));
  }
  AUIPopup* OpenPopup(Type type, bool hidePanel);
  template <typename T>
  T* OpenPopup(bool hidePanel = false) {
    return dynamic_cast<T*>(OpenPopup(Engine::TypeOf<T>::descriptor, hidePanel));
  }
  [[nodiscard]] AUIPopup* GetPopup(Type type) const;
  template <typename T>
  [[nodiscard]] T* GetPopup() const {
    return dynamic_cast<T*>(GetPopup(Engine::TypeOf<T>::descriptor));
  }
  void CloseActivePopup(bool forceClose);
  void SetCurrentPanelAsRoot();
  void HideAllPanel();
  void Back();

  [[nodiscard]] AUIPanel* currentPanel() const { return currentPanel_.get(); }
  [[nodiscard]] AUIPanel* rootPanel() const { return rootPanel_.get(); }
  [[nodiscard]] AUIPopup* activePopup() const { return activePopup_.get(); }
  [[nodiscard]] const std::vector<Type>& previousPanels() const { return previousPanels_; }

  // The popups' events.
  void SetActivePopup(AUIPopup* popup);
  void OnPopupClosed(AUIPopup* popup);

 protected:
  virtual void OnLeaveRootPanel() {}
  virtual void OnBackPreviousPanel();

 private:
  [[nodiscard]] AUIPanel* FindPanel(Type type) const;
  [[nodiscard]] AUIPopup* FindPopup(Type type) const;
  void RefreshFocus();

  std::map<Type, Engine::Ref<AUIPanel>> panels_;
  std::map<Type, Engine::Ref<AUIPopup>> popups_;
  std::vector<Type> previousPanels_;
  Engine::Ref<AUIPanel> currentPanel_;
  Engine::Ref<AUIPanel> rootPanel_;
  Engine::Ref<AUIPopup> activePopup_;
  Engine::Ref<ASceneManager> sceneManager_;
  Engine::Subscription popupOpened_;
  std::vector<Engine::Subscription> popupClosed_;
};

}  // namespace Game::UI
