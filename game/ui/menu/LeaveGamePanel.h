#pragma once
// Game::UI::LeaveGamePanel: "leave the game?", opened by back on the main panel. Yes quits (the game
// saves and ends); no, like back, returns to the main panel.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/AUIPanel.h"

namespace Game::UI {

class LeaveGamePanel : public AUIPanel {
 public:
  Engine::Ref<PushButton> m_yesButton;
  Engine::Ref<PushButton> m_noButton;

  static void Describe(Engine::TypeBuilder<LeaveGamePanel>& type);

  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Subscription yesClicked_, noClicked_;
};

}  // namespace Game::UI
