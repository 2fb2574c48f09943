/*
 * Links the pause screen's controls to the match controller, reached through the UI manager. Awake
 * subscribes the controls once, OnEnable refreshes their values each time the panel shows, and
 * OnDisable resumes the match unless a sub-screen is taking over. That exception hangs on
 * leavingForSubScreen_, set just before a sub-screen opens and cleared when this panel is enabled
 * again.
 */
#include "game/ui/match/PausePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/GameDatas.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/match/AGameSceneManager.h"
#include "game/ui/ControlsPanel.h"
#include "game/ui/PlayOptionsPanel.h"
#include "game/ui/PushButton.h"
#include "game/ui/TouchLayoutPanel.h"
#include "game/ui/match/AGameUIManager.h"
#include "game/ui/match/GiveUpPopup.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(PausePanel, AUIPanel);

void PausePanel::Describe(Engine::TypeBuilder<PausePanel>& type) {
  type.field("m_resumeButton", &PausePanel::m_resumeButton)
      .field("m_quitButton", &PausePanel::m_quitButton)
      .field("m_soundToggle", &PausePanel::m_soundToggle)
      .field("m_musicSlider", &PausePanel::m_musicSlider)
      .field("m_sfxSlider", &PausePanel::m_sfxSlider)
      .field("m_optionsButton", &PausePanel::m_optionsButton)
      .field("m_controlsButton", &PausePanel::m_controlsButton)
      .field("m_touchLayoutButton", &PausePanel::m_touchLayoutButton);
}

void PausePanel::Awake() {
  AUIPanel::Awake();
  // Each assigned control adds its subscription to controls_, which keeps them together until
  // OnDestroy clears them. Unassigned controls are skipped, so a scene may leave some out.
  if (PushButton* button = m_resumeButton.get())
    controls_.push_back(button->onClick.Subscribe([this] { OnResumeButtonPressed(); }));
  if (PushButton* button = m_quitButton.get())
    controls_.push_back(button->onClick.Subscribe([this] { OnQuitButtonPressed(); }));
  if (Engine::UI::Toggle* toggle = m_soundToggle.get())
    controls_.push_back(toggle->onValueChanged.Subscribe([this](bool on) { OnSoundChanged(on); }));
  if (Engine::UI::Slider* slider = m_musicSlider.get())
    controls_.push_back(slider->onValueChanged.Subscribe([this](float volume) { OnMusicChanged(volume); }));
  if (Engine::UI::Slider* slider = m_sfxSlider.get())
    controls_.push_back(slider->onValueChanged.Subscribe([this](float volume) { OnSfxChanged(volume); }));
  if (PushButton* button = m_optionsButton.get())
    controls_.push_back(button->onClick.Subscribe([this] { OnOptionsButtonPressed(); }));
  if (PushButton* button = m_controlsButton.get())
    controls_.push_back(button->onClick.Subscribe([this] { OnControlsButtonPressed(); }));
  if (PushButton* button = m_touchLayoutButton.get())
    controls_.push_back(button->onClick.Subscribe([this] { OnTouchLayoutButtonPressed(); }));
}

void PausePanel::OnEnable() {
  // Cleared ahead of the early return below; left set after coming back from a sub-screen, it
  // would make the next close skip the resume.
  leavingForSubScreen_ = false;
  if (!GameManager::isInitialized()) return;
  const GameDatas& datas = GameManager::datas();
  // Set without notifying, since these values come from the player data; a notification would send
  // them back through the change handlers as if the player had moved the controls.
  if (Engine::UI::Toggle* toggle = m_soundToggle.get()) toggle->SetIsOnWithoutNotify(datas.soundActive());
  if (Engine::UI::Slider* slider = m_musicSlider.get()) slider->SetValueWithoutNotify(datas.musicVolume());
  if (Engine::UI::Slider* slider = m_sfxSlider.get()) slider->SetValueWithoutNotify(datas.sfxVolume());
}

void PausePanel::OnDisable() {
  // Catches ways of closing the panel that pass through none of its handlers. Leaving by back may
  // already have resumed the match, so ResumeGame has to accept a repeated call.
  if (leavingForSubScreen_) return;
  if (AGameSceneManager* match = Match()) match->ResumeGame();
}

void PausePanel::OnDestroy() {
  AUIPanel::OnDestroy();
  controls_.clear();
  // The confirm handler captures this, and the popup it listens to is a separate object, so the
  // link is cut here.
  giveUpConfirmed_.Reset();
}

AGameUIManager* PausePanel::UIManager() const {
  return dynamic_cast<AGameUIManager*>(AUIPanel::UIManager());
}

AGameSceneManager* PausePanel::Match() const {
  // Null when the manager is missing or of another kind, which is why every caller tests the
  // result.
  const AGameUIManager* manager = UIManager();
  return manager ? manager->sceneManager() : nullptr;
}

bool PausePanel::OnBackAction() {
  // Resumes first, then leaves the closing, and the answer to the caller, to the base class.
  if (AGameSceneManager* match = Match()) match->ResumeGame();
  return AUIPanel::OnBackAction();
}

void PausePanel::OnResumeButtonPressed() {
  if (AGameSceneManager* match = Match()) match->ResumeGame();
}

// A give-up ends the match at once, so the player is asked first.
void PausePanel::OnQuitButtonPressed() {
  AGameUIManager* manager = UIManager();
  auto* popup = manager ? manager->OpenPopup<GiveUpPopup>() : nullptr;
  if (!popup) return;
  // Held in a single slot, so asking again replaces the earlier subscription instead of adding a
  // second give-up.
  giveUpConfirmed_ = popup->onConfirm.Subscribe([this] {
    // Looked up when the player confirms, not when the popup opens, so a match that has gone by
    // then is simply skipped.
    AGameSceneManager* match = Match();
    if (!match) return;
    // Resumed before giving up, so the match does not enter its ending while still paused.
    match->ResumeGame();
    match->GiveUp();
  });
}

void PausePanel::OnOptionsButtonPressed() {
  // The lambda captures nothing, as OpenSubScreen takes a plain function pointer; a capturing one
  // would not convert.
  OpenSubScreen([](AUIManager& manager) { PlayOptionsPanel::Open(manager); });
}

void PausePanel::OnControlsButtonPressed() {
  OpenSubScreen([](AUIManager& manager) { ControlsPanel::Open(manager); });
}

void PausePanel::OnTouchLayoutButtonPressed() {
  OpenSubScreen([](AUIManager& manager) { TouchLayoutPanel::Open(manager); });
}

// The screen goes on the back stack above this panel, so its back reopens the pause screen, still paused.
void PausePanel::OpenSubScreen(void (*open)(AUIManager&)) {
  AGameUIManager* manager = UIManager();
  // With a popup up, such as the give-up question, the request is dropped before the flag is
  // touched, so a later close still resumes.
  if (!manager || manager->activePopup()) return;
  // Set before opening, because opening the screen can disable this panel and OnDisable reads the
  // flag.
  leavingForSubScreen_ = true;
  open(*manager);
}

void PausePanel::OnSoundChanged(bool isActive) {
  // Goes through the match controller rather than writing the player data here; with no match the
  // change is dropped. The two volume handlers work alike.
  if (AGameSceneManager* match = Match()) match->SetSoundActive(isActive);
}

void PausePanel::OnMusicChanged(float volume) {
  if (AGameSceneManager* match = Match()) match->SetMusicVolume(volume);
}

void PausePanel::OnSfxChanged(float volume) {
  if (AGameSceneManager* match = Match()) match->SetSfxVolume(volume);
}

}  // namespace Game::UI
