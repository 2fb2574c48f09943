#pragma once
// Game::UI::GameOverPanel: after a death, the time left to revive and the carried coins that will be
// lost. Its back button is its "no": it raises onClickNoButton, as the back key does (which never leaves
// the panel). With a countdown slider the time runs down from game.reviveCountdown each time the panel
// opens and onTimeOut is raised once when it is up; without one the panel waits for "no". The match
// controller ends the match on either.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/AUIPanel.h"

namespace Engine::UI {
class Slider;
class Text;
}  // namespace Engine::UI

namespace Game::UI {

class AGameUIManager;

class GameOverPanel : public AUIPanel {
 public:
  Engine::Ref<Engine::UI::Slider> m_countdownSlider;
  Engine::Ref<Engine::UI::Text> m_coinsNotSavedValueText;
  Engine::Event<> onClickNoButton;
  Engine::Event<> onTimeOut;

  static void Describe(Engine::TypeBuilder<GameOverPanel>& type);

  void OnEnable() override;
  void Update() override;
  void OnBackButtonPressed() override;
  bool OnBackAction() override;

  [[nodiscard]] AGameUIManager* UIManager() const;
  void setCoinsNotSaved(std::int32_t coins);
  [[nodiscard]] float remainingTime() const { return remainingTime_; }

 private:
  float remainingTime_ = 0.0f;
  bool timedOut_ = false;
};

}  // namespace Game::UI
