#pragma once
// Game::UI::PausePanel: the pause screen, opened over the HUD (the HUD's type is on the back stack, so back
// returns to it). While it is up only the local input is off: bots, bugs, timers and physics run on. Its
// controls: resume (the scene makes it the panel's back button as well, so it also closes the panel),
// give up (asked first with the GiveUpPopup; yes resumes and gives the match up), the sound toggle and the
// music and effects volumes, which show the player data when the panel opens and store each change
// through the match controller. Options, Controls and Touch layout open the play options, the remapping
// and the touch layout screens over it; the match stays paused there, and their back returns here. Every
// other way out of the panel resumes the match.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/AUIPanel.h"

namespace Engine::UI {
class Slider;
class Toggle;
}  // namespace Engine::UI
namespace Game {
class AGameSceneManager;
}

namespace Game::UI {

class AGameUIManager;

class PausePanel : public AUIPanel {
 public:
  Engine::Ref<PushButton> m_resumeButton;
  Engine::Ref<PushButton> m_quitButton;
  Engine::Ref<Engine::UI::Toggle> m_soundToggle;
  Engine::Ref<Engine::UI::Slider> m_musicSlider;
  Engine::Ref<Engine::UI::Slider> m_sfxSlider;
  Engine::Ref<PushButton> m_optionsButton;
  Engine::Ref<PushButton> m_controlsButton;
  Engine::Ref<PushButton> m_touchLayoutButton;

  static void Describe(Engine::TypeBuilder<PausePanel>& type);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool OnBackAction() override;

  [[nodiscard]] AGameUIManager* UIManager() const;

  void OnResumeButtonPressed();
  void OnQuitButtonPressed();
  void OnSoundChanged(bool isActive);
  void OnMusicChanged(float volume);
  void OnSfxChanged(float volume);
  void OnOptionsButtonPressed();
  void OnControlsButtonPressed();
  void OnTouchLayoutButtonPressed();

 private:
  [[nodiscard]] AGameSceneManager* Match() const;
  // Leaves the panel for one of the screens it opens, without resuming.
  void OpenSubScreen(void (*open)(AUIManager&));

  std::vector<Engine::Subscription> controls_;
  Engine::Subscription giveUpConfirmed_;
  bool leavingForSubScreen_ = false;
};

}  // namespace Game::UI
