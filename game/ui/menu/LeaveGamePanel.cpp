/*
 * Connects the panel's two answers: yes goes to the menu's scene controller to quit, no goes back
 * through the UI manager. The subscriptions last from Awake to OnDestroy, so hiding the panel does
 * not drop them.
 */
#include "game/ui/menu/LeaveGamePanel.h"

#include "game/ui/AUIManager.h"
#include "game/ui/PushButton.h"
#include "game/ui/menu/MainMenuSceneManager.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(LeaveGamePanel, AUIPanel);

void LeaveGamePanel::Describe(Engine::TypeBuilder<LeaveGamePanel>& type) {
  type.field("m_yesButton", &LeaveGamePanel::m_yesButton).field("m_noButton", &LeaveGamePanel::m_noButton);
}

void LeaveGamePanel::Awake() {
  AUIPanel::Awake();
  if (PushButton* button = m_yesButton.get())
    yesClicked_ = button->onClick.Subscribe([] {
      if (MainMenuSceneManager* menu = MainMenuSceneManager::current()) menu->Quit();
    });
  if (PushButton* button = m_noButton.get())
    noClicked_ = button->onClick.Subscribe([this] {
      if (AUIManager* ui = UIManager()) ui->Back();
    });
}

void LeaveGamePanel::OnDestroy() {
  // Both are dropped before the base is torn down; the no handler holds this panel's pointer.
  yesClicked_.Reset();
  noClicked_.Reset();
  AUIPanel::OnDestroy();
}

}  // namespace Game::UI
