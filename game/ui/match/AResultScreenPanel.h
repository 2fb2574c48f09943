#pragma once
// Game::UI::AResultScreenPanel: the screen a match ends on, the root panel once it is up. Each time it
// opens, the bonus gauge takes the match's score and fills; every fill to the top grants a gold crate,
// shown by the BonusRewardPopup, and the gauge goes on with the rest once the popup is closed. When the
// gauge is done (allTasksComplete) the retry and shop buttons appear ("ShowButtons" fires on the panel's
// animator) and back may leave the match, unless the tutorial is not done yet (then back stays off and
// "Tutorial" fires). Every variant registers and is found as AResultScreenPanel; a mode's variant fills
// in the figures in Configure.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/AUIPanel.h"

namespace Engine {
class Animator;
}
namespace Game::Entities {
class Player;
}

namespace Game::UI {

class AGameUIManager;
class UIBonusRewardGauge;

class AResultScreenPanel : public AUIPanel {
 public:
  struct AnimParameters {
    static constexpr const char* ShowButtons = "ShowButtons";
  };

  Engine::Ref<PushButton> m_retryButton;
  Engine::Ref<PushButton> m_shopButton;
  Engine::Ref<UIBonusRewardGauge> m_rewardGauge;

  static void Describe(Engine::TypeBuilder<AResultScreenPanel>& type);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  [[nodiscard]] const Engine::TypeDescriptor& GetType() const override;
  bool OnBackAction() override;

  [[nodiscard]] AGameUIManager* UIManager() const;
  [[nodiscard]] bool allTasksComplete() const { return allTasksComplete_; }

  virtual void Configure(const Entities::Player& /*player*/) {}
  void SetAllTasksDone();
  void OnRetryButtonPressed();
  void OnShopButtonPressed();
  void OnRewardGaugeFilled();
  void OnRewardGaugeUpdateComplete();
  void OnRewardPopupClosed();

 private:
  void ShowButtons(bool shown);

  Engine::Ref<Engine::Animator> animator;
  bool allTasksComplete_ = false;
  std::vector<Engine::Subscription> subscriptions_;
  Engine::Subscription popupClosed_;
};

}  // namespace Game::UI
