/*
 * Runs an optional countdown and turns a refusal or the end of the time into events, leaving their
 * effect to the listeners. OnEnable reloads the time and the slider, and Update drains both until
 * timedOut_ stops it.
 */
#include "game/ui/match/GameOverPanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/ui/WidgetHelpers.h"
#include "game/ui/match/AGameUIManager.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(GameOverPanel, AUIPanel);

void GameOverPanel::Describe(Engine::TypeBuilder<GameOverPanel>& type) {
  type.field("m_countdownSlider", &GameOverPanel::m_countdownSlider)
      .field("m_coinsNotSavedValueText", &GameOverPanel::m_coinsNotSavedValueText);
}

void GameOverPanel::OnEnable() {
  // Without an initialised GameManager the time starts at 0, so a panel with a slider times out on
  // its first Update.
  remainingTime_ = GameManager::isInitialized() ? GameManager::config().game.reviveCountdown : 0.0f;
  timedOut_ = false;
  if (Engine::UI::Slider* slider = m_countdownSlider.get()) {
    slider->SetRange(0.0f, remainingTime_);
    slider->SetValueWithoutNotify(remainingTime_);
  }
}

void GameOverPanel::Update() {
  Engine::UI::Slider* slider = m_countdownSlider.get();
  if (!slider || timedOut_) return;
  remainingTime_ -= Engine::Time::deltaTime();
  slider->SetValueWithoutNotify(remainingTime_);
  if (remainingTime_ > 0.0f) return;
  // Set before the event goes out: a listener that reopens the panel runs OnEnable, whose reset
  // would be overwritten if this came after.
  timedOut_ = true;
  onTimeOut.Raise();
}

void GameOverPanel::OnBackButtonPressed() {
  onClickNoButton.Raise();
}

bool GameOverPanel::OnBackAction() {
  onClickNoButton.Raise();
  return false;
}

// Null when the base panel's manager is not an AGameUIManager.
AGameUIManager* GameOverPanel::UIManager() const {
  return dynamic_cast<AGameUIManager*>(AUIPanel::UIManager());
}

void GameOverPanel::setCoinsNotSaved(std::int32_t coins) {
  Widgets::SetText(m_coinsNotSavedValueText, GameManager::currentCulture().FormatN0(coins));
}

}  // namespace Game::UI
