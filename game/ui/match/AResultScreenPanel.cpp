/*
 * Holds back the buttons of a match's result screen until its reward gauge has finished. OnEnable
 * starts the gauge; each time it reports itself filled, a crate is granted and shown in a popup,
 * and closing that popup sets the gauge going again, so several crates can follow one another.
 * Once the gauge reports its update complete, the retry and shop buttons appear and back is let
 * through, except in the tutorial. The gauge's events are subscribed in Awake, which has to come
 * before the first TriggerUpdate.
 */
#include "game/ui/match/AResultScreenPanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeDescriptor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameDatas.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/match/AGameSceneManager.h"
#include "game/ui/BonusRewardPopup.h"
#include "game/ui/PushButton.h"
#include "game/ui/UIHardCurrencyUpdater.h"
#include "game/ui/UISoftCurrencyUpdater.h"
#include "game/ui/WidgetHelpers.h"
#include "game/ui/match/AGameUIManager.h"
#include "game/ui/match/UIBonusRewardGauge.h"
#include "game/ui/menu/CrateHelper.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(AResultScreenPanel, AUIPanel);

void AResultScreenPanel::Describe(Engine::TypeBuilder<AResultScreenPanel>& type) {
  type.field("m_retryButton", &AResultScreenPanel::m_retryButton)
      .field("m_shopButton", &AResultScreenPanel::m_shopButton)
      .field("m_rewardGauge", &AResultScreenPanel::m_rewardGauge);
}

void AResultScreenPanel::Awake() {
  AUIPanel::Awake();
  animator = GetComponent<Engine::Animator>();
  if (PushButton* button = m_retryButton.get())
    subscriptions_.push_back(button->onClick.Subscribe([this] { OnRetryButtonPressed(); }));
  if (PushButton* button = m_shopButton.get())
    subscriptions_.push_back(button->onClick.Subscribe([this] { OnShopButtonPressed(); }));
  if (UIBonusRewardGauge* gauge = m_rewardGauge.get()) {
    subscriptions_.push_back(gauge->onGaugeFilled.Subscribe([this] { OnRewardGaugeFilled(); }));
    subscriptions_.push_back(gauge->onUpdateComplete.Subscribe([this] { OnRewardGaugeUpdateComplete(); }));
  }
  // Without a game manager the tutorial counts as done, here as in OnBackAction and
  // SetAllTasksDone.
  if (GameManager::isInitialized() && !GameManager::datas().tutorialDone()) {
    if (PushButton* back = m_backButton.get()) back->setInteractable(false);
    Widgets::Fire(animator, "Tutorial");
  }
}

void AResultScreenPanel::OnEnable() {
  // Cleared at each opening, so a screen shown again hides its buttons and refuses back until the
  // gauge has run once more.
  allTasksComplete_ = false;
  ShowButtons(false);
  UIBonusRewardGauge* gauge = m_rewardGauge.get();
  // With no gauge there is no completion event to wait for, so the screen goes straight to its
  // finished state.
  if (!gauge) {
    SetAllTasksDone();
    return;
  }
  gauge->Initialize();
  // Comes after the reset above: if the gauge completed at once, hiding the buttons afterwards
  // would undo SetAllTasksDone.
  gauge->TriggerUpdate();
}

void AResultScreenPanel::OnDestroy() {
  AUIPanel::OnDestroy();
  // The handlers capture this panel, so their subscriptions must not outlast it; the popup's is
  // held apart and needs its own reset.
  subscriptions_.clear();
  popupClosed_.Reset();
}

const Engine::TypeDescriptor& AResultScreenPanel::GetType() const {
  return *Engine::TypeOf<AResultScreenPanel>::descriptor;
}

// Leaving is for after the gauge, and never in the tutorial.
bool AResultScreenPanel::OnBackAction() {
  const bool tutorialDone = !GameManager::isInitialized() || GameManager::datas().tutorialDone();
  return tutorialDone && allTasksComplete_ && AUIPanel::OnBackAction();
}

AGameUIManager* AResultScreenPanel::UIManager() const {
  // Null under a manager of another kind, which is why the callers test the result before using
  // it.
  return dynamic_cast<AGameUIManager*>(AUIPanel::UIManager());
}

void AResultScreenPanel::SetAllTasksDone() {
  allTasksComplete_ = true;
  ShowButtons(true);
  // Keys and pads land on retry once it is there; in the tutorial on the shop, where the tutorial goes on.
  const bool tutorial = GameManager::isInitialized() && !GameManager::datas().tutorialDone();
  // Selecting comes after ShowButtons has made the buttons active. If the chosen button isn't
  // assigned, nothing is selected; the other one isn't tried in its place.
  if (PushButton* first = tutorial ? m_shopButton.get() : m_retryButton.get(); first && m_keyboardNavigation)
    first->Select();
  Widgets::Fire(animator, AnimParameters::ShowButtons);
}

void AResultScreenPanel::ShowButtons(bool shown) {
  Widgets::Show(m_retryButton, shown);
  Widgets::Show(m_shopButton, shown);
}

void AResultScreenPanel::OnRetryButtonPressed() {
  if (AGameUIManager* manager = UIManager(); manager && manager->sceneManager())
    manager->sceneManager()->Respawn();
}

void AResultScreenPanel::OnShopButtonPressed() {
  if (AGameUIManager* manager = UIManager(); manager && manager->sceneManager())
    manager->sceneManager()->OpenShop();
}

// The crate is granted (and saved) before it is shown: closing the game over the popup loses nothing.
void AResultScreenPanel::OnRewardGaugeFilled() {
  Helpers::CrateHelper::Crate crate = Helpers::CrateHelper::GetRandomCrate(true);
  Helpers::CrateHelper::GrantRewards(crate);
  // The diamond counter is updated as soon as the crate is granted; this panel updates the coin
  // counter only when the popup closes.
  UIHardCurrencyUpdater::TriggerUpdate();
  AGameUIManager* manager = UIManager();
  BonusRewardPopup* popup = manager ? BonusRewardPopup::Open(*manager, crate) : nullptr;
  // With no popup no close event would come, and the gauge would stay where it stopped with the
  // buttons hidden, so the closing step is run directly.
  if (!popup) {
    OnRewardPopupClosed();
    return;
  }
  // One slot is enough, as the next crate's popup opens only after the gauge is set going again;
  // its subscription then takes the place of this one.
  popupClosed_ = popup->onClosed.Subscribe([this] { OnRewardPopupClosed(); });
}

void AResultScreenPanel::OnRewardGaugeUpdateComplete() {
  SetAllTasksDone();
}

// Always on to the gauge: a fill that ended exactly at the top left nothing pending, and only this
// update reports the gauge complete.
void AResultScreenPanel::OnRewardPopupClosed() {
  UISoftCurrencyUpdater::TriggerUpdate();
  UIHardCurrencyUpdater::TriggerUpdate();
  // Leads back to OnRewardGaugeFilled if the gauge fills again, or on to SetAllTasksDone. With two
  // fills due, the order is filled, closed, filled, closed, complete.
  if (UIBonusRewardGauge* gauge = m_rewardGauge.get()) gauge->TriggerUpdate();
}

}  // namespace Game::UI
