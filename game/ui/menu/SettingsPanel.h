#pragma once
// Game::UI::SettingsPanel: the menu's settings. When enabled every control shows the stored value
// (without reporting a change); every change is stored and takes effect at once: the sound switch and the
// two volumes reach the mixer, the language switches every text, and the control settings (fixed or
// floating sticks, stick size and opacity, left-handed sticks) and the bots' difficulty apply from the
// next match. Leaving the
// panel saves what changed. Two rows open screens of their own over it: the remapping screen
// (ControlsPanel) and the play options (PlayOptionsPanel); back from them returns here. The reset button
// asks first (ResetConfirmationPopup, one answer per opening); confirming wipes the progress and the
// settings and starts the game over, in the tutorial. Export copies the progress and the settings to the
// data folder's "export" folder; import asks first (ImportConfirmationPopup), then replaces both by the
// exported ones and starts the game over, or, when the export is missing or unusable, changes nothing;
// m_progressTransferText says how either went.
//
// Adding a row: place the control in the scene's settings list, add a Ref field here, fill it in
// ShowStoredValues and subscribe it in Awake (and drop the subscription in OnDestroy).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/AUIPanel.h"

namespace Engine::UI {
class Slider;
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Game::UI {

class LanguageSelector;
class MainMenuSceneManager;

class SettingsPanel : public AUIPanel {
 public:
  Engine::Ref<LanguageSelector> m_languageSelector;
  Engine::Ref<Engine::UI::Toggle> m_soundToggle;
  Engine::Ref<Engine::UI::Slider> m_musicSlider;
  Engine::Ref<Engine::UI::Slider> m_sfxSlider;
  Engine::Ref<Engine::UI::Toggle> m_fixedSticksToggle;
  Engine::Ref<Engine::UI::Slider> m_stickSizeSlider;
  Engine::Ref<Engine::UI::Slider> m_stickOpacitySlider;
  Engine::Ref<Engine::UI::Toggle> m_leftHandedToggle;
  // How well the bots play, one choice per difficulty in order: Easy, Normal, Hard.
  std::vector<Engine::Ref<Engine::UI::Toggle>> m_botDifficultyToggles;
  Engine::Ref<PushButton> m_controlsButton;  // the remapping screen
  Engine::Ref<PushButton> m_touchLayoutButton;
  Engine::Ref<PushButton> m_optionsButton;  // aim assist, frame rate, motion, interface size, rumble
  Engine::Ref<PushButton> m_resetProgressionButton;
  Engine::Ref<PushButton> m_exportProgressButton;
  Engine::Ref<PushButton> m_importProgressButton;
  Engine::Ref<Engine::UI::Text> m_progressTransferText;

  static void Describe(Engine::TypeBuilder<SettingsPanel>& type);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OpenResetConfirmation();
  // The reset itself, in this order: settings, progress, save, close the question, start over.
  void ResetProgression();
  void ExportProgress();
  void OpenImportConfirmation();
  void ImportProgress();

 private:
  [[nodiscard]] static MainMenuSceneManager* Menu();
  void ShowStoredValues();

  std::vector<Engine::Subscription> changes_;
  Engine::Subscription resetClicked_, resetConfirmed_, controlsClicked_, optionsClicked_, touchLayoutClicked_;
  Engine::Subscription exportClicked_, importClicked_, importConfirmed_;
};

}  // namespace Game::UI
