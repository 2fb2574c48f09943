#pragma once
// Game::UI::ARewardBoxPopup: a crate opened by tapping. The closed box is hit m_tapPower times (it shakes
// and shows the next damage state of its kind) until crates.tapPowerToOpen taps burst it; one spark ball
// per reward appears, then the rewards are revealed one at a time, each tap on the reward showing the
// next, and after the last the close button appears.
//
// Open one with CrateRewardPopup::Open(ui, crate) (menu, shop) or BonusRewardPopup::Open(ui, crate) (the
// match result screen), AFTER granting the crate with Helpers::CrateHelper::GrantRewards: the popup only
// shows rewards, it grants nothing. Subscribe to onClosed (AClosablePopup) to go on, e.g. with the next
// crate. The back key closes it in any state; nothing is lost, the rewards are in the player data already.
//
// Input: the box and the reward are PushButtons, so a tap, a mouse click, Return or a pad's A on the
// selected one all count, and Space presses this popup's selected button too; the popup moves the selection
// to what can be pressed next (box, reward, close). A tap on the reward while a reveal runs is ignored, so a
// reveal never runs past the list.
//
// Animation parameters (scene data): box controller m_cratePopUpAnimator: int "boxType", triggers "Shake",
// "ExplodeBox", "ShowReward", "HideReward"; light rays m_lightRayAnimator: bool "loop", trigger "Burst";
// each spark ball: triggers "Show", "Down". Reward i uses spark ball i; a crate with more rewards than balls
// reveals the extra ones without a ball (the scene tests check the balls cover the largest crate).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/AClosablePopup.h"
#include "game/ui/AUIManager.h"
#include "game/ui/menu/CrateHelper.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::UI {

class ARewardBoxPopup : public AClosablePopup {
 public:
  using Crate = Helpers::CrateHelper::Crate;

  Engine::Ref<PushButton> m_rewardBox;
  Engine::Ref<PushButton> m_rewardBackGround;
  Engine::Ref<Engine::UI::Image> m_boxImage;
  Engine::Ref<Engine::UI::Text> m_rewardItemName;
  Engine::Ref<Engine::UI::Text> m_rewardItemLevel;
  Engine::Ref<Engine::UI::Image> m_rewardWeaponImage;
  Engine::Ref<Engine::UI::Image> m_rewardItemImage;
  Engine::Ref<Engine::UI::Text> m_toolTipText;
  Engine::Ref<Engine::Animator> m_cratePopUpAnimator;
  Engine::Ref<Engine::Animator> m_lightRayAnimator;
  std::vector<Engine::Ref<Engine::Animator>> m_sparkBallAnimators;
  Engine::Ref<Engine::ParticleSystem> m_hitBoxPS;

  static constexpr float kSparkInterval = 0.1f;
  static constexpr float kBurstWait = 0.75f;
  static constexpr float kBurstWaitPerReward = 0.15f;
  static constexpr float kBallDownWait = 0.2f;
  static constexpr float kRevealWait = 0.5f;
  static constexpr float kHideRewardWait = 0.5f;

  static void Describe(Engine::TypeBuilder<ARewardBoxPopup>& type);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  // Called by the opener right after OpenPopup (Open<...> does both).
  void Configure(Crate crate);
  void OnTapBox();
  void OnTapItem();

  [[nodiscard]] const Crate& crate() const { return m_crate; }
  [[nodiscard]] float tapPower() const { return m_tapPower; }
  [[nodiscard]] bool opened() const { return m_opened; }
  [[nodiscard]] bool revealing() const { return revealing_; }
  // The damage state shown after `taps` taps of a box with `states` states, below `tapPowerToOpen`.
  [[nodiscard]] static int DamageState(float taps, float tapPowerToOpen, int states);

 protected:
  virtual void OnLastRewardItemReaveled();

  // Opens the popup of type T on `ui` over the current panel and shows `crate` in it.
  template <typename T>
  static T* OpenWith(AUIManager& ui, const Crate& crate) {
    T* popup = ui.OpenPopup<T>(false);
    if (popup) popup->Configure(crate);
    return popup;
  }

 private:
  Engine::Routine Spark();
  Engine::Routine Reveal(bool hidePrevious);
  void ShowFirstReward();
  void Select(PushButton* button) const;
  [[nodiscard]] Engine::Animator* SparkBall(std::size_t index) const;

  Crate m_crate;
  float m_tapPower = 0;
  bool m_opened = false;
  bool revealing_ = false;
  std::size_t revealed_ = 0;
  Engine::Subscription boxClicked_;
  Engine::Subscription itemClicked_;
};

}  // namespace Game::UI
