/*
 * Connects the settings controls to two stores. Sound, volumes and fixed sticks go through the
 * menu controller and bot difficulty straight into the player data, which is saved when the panel
 * is disabled; stick size, opacity and handedness go to the preferences, which are saved at each
 * change. Awake subscribes once, OnEnable refreshes the controls silently, and OnDestroy drops the
 * subscriptions. Reset and import run only from the confirm event of their popup.
 */
#include "game/ui/menu/SettingsPanel.h"

#include <spdlog/spdlog.h>

#include "engine/platform/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/GameManager.h"
#include "game/input/InputSettings.h"
#include "game/input/TouchLayout.h"
#include "game/ui/ControlsPanel.h"
#include "game/ui/PlayOptionsPanel.h"
#include "game/ui/PushButton.h"
#include "game/ui/TouchLayoutPanel.h"
#include "game/ui/WidgetHelpers.h"
#include "game/ui/menu/ImportConfirmationPopup.h"
#include "game/ui/menu/LanguageSelector.h"
#include "game/ui/menu/MainMenuSceneManager.h"
#include "game/ui/menu/MainMenuUIManager.h"
#include "game/ui/menu/ResetConfirmationPopup.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(SettingsPanel, AUIPanel);

namespace {

using Input::InputSettings;

// Saves at once because SaveGameDatas in OnDisable is called for the player data, while these
// values live in the preferences.
void StorePreference(std::string_view key, float value) {
  Engine::Preferences& store = GameManager::preferences();
  store.SetFloat(key, value);
  (void)store.Save();  // a failed write is logged by the store
}

}  // namespace

void SettingsPanel::Describe(Engine::TypeBuilder<SettingsPanel>& type) {
  type.field("m_languageSelector", &SettingsPanel::m_languageSelector)
      .field("m_soundToggle", &SettingsPanel::m_soundToggle)
      .field("m_musicSlider", &SettingsPanel::m_musicSlider)
      .field("m_sfxSlider", &SettingsPanel::m_sfxSlider)
      .field("m_fixedSticksToggle", &SettingsPanel::m_fixedSticksToggle)
      .field("m_stickSizeSlider", &SettingsPanel::m_stickSizeSlider)
      .field("m_stickOpacitySlider", &SettingsPanel::m_stickOpacitySlider)
      .field("m_leftHandedToggle", &SettingsPanel::m_leftHandedToggle)
      .field("m_botDifficultyToggles", &SettingsPanel::m_botDifficultyToggles)
      .field("m_controlsButton", &SettingsPanel::m_controlsButton)
      .field("m_touchLayoutButton", &SettingsPanel::m_touchLayoutButton)
      .field("m_optionsButton", &SettingsPanel::m_optionsButton)
      .field("m_resetProgressionButton", &SettingsPanel::m_resetProgressionButton)
      .field("m_exportProgressButton", &SettingsPanel::m_exportProgressButton)
      .field("m_importProgressButton", &SettingsPanel::m_importProgressButton)
      .field("m_progressTransferText", &SettingsPanel::m_progressTransferText);
}

MainMenuSceneManager* SettingsPanel::Menu() {
  return MainMenuSceneManager::current();
}

// Null references are skipped, so a scene may leave out a row. Control changes share the changes_
// list, while each button has a subscription of its own.
void SettingsPanel::Awake() {
  AUIPanel::Awake();
  if (auto* toggle = m_soundToggle.get())
    changes_.push_back(toggle->onValueChanged.Subscribe([](bool on) {
      if (auto* menu = Menu()) menu->SetSoundActive(on);
    }));
  if (auto* slider = m_musicSlider.get())
    changes_.push_back(slider->onValueChanged.Subscribe([](float volume) {
      if (auto* menu = Menu()) menu->SetMusicVolume(volume);
    }));
  if (auto* slider = m_sfxSlider.get())
    changes_.push_back(slider->onValueChanged.Subscribe([](float volume) {
      if (auto* menu = Menu()) menu->SetSfxVolume(volume);
    }));
  if (auto* toggle = m_fixedSticksToggle.get())
    changes_.push_back(toggle->onValueChanged.Subscribe([](bool fixed) {
      if (auto* menu = Menu()) menu->SetFixedSticks(fixed);
    }));
  if (auto* slider = m_stickSizeSlider.get())
    changes_.push_back(slider->onValueChanged.Subscribe(
        [](float size) { StorePreference(InputSettings::kStickSizeKey, size); }));
  if (auto* slider = m_stickOpacitySlider.get())
    changes_.push_back(slider->onValueChanged.Subscribe(
        [](float opacity) { StorePreference(InputSettings::kStickOpacityKey, opacity); }));
  if (auto* toggle = m_leftHandedToggle.get())
    changes_.push_back(toggle->onValueChanged.Subscribe([](bool left) {
      Engine::Preferences& store = GameManager::preferences();
      // Stored as an integer, 1 for left-handed and 0 otherwise, under a key that ResetProgression
      // deletes again.
      store.SetInt(InputSettings::kLeftHandedKey, left ? 1 : 0);
      (void)store.Save();
    }));
  // The position in the list is the stored difficulty, so reordering the toggles in the scene
  // changes what a saved value means. The index is captured by value because the handler outlives
  // the loop.
  for (std::size_t i = 0; i < m_botDifficultyToggles.size(); ++i)
    if (auto* toggle = m_botDifficultyToggles[i].get())
      changes_.push_back(toggle->onValueChanged.Subscribe([i](bool on) {
        // Moving from choice 0 to choice 2 changes two toggles; only the one going on may write,
        // or the one going off could put 0 back.
        if (on) GameManager::datas().setBotDifficulty(static_cast<std::int32_t>(i));
      }));
  if (PushButton* button = m_resetProgressionButton.get())
    resetClicked_ = button->onClick.Subscribe([this] { OpenResetConfirmation(); });
  if (PushButton* button = m_exportProgressButton.get())
    exportClicked_ = button->onClick.Subscribe([this] { ExportProgress(); });
  if (PushButton* button = m_importProgressButton.get())
    importClicked_ = button->onClick.Subscribe([this] { OpenImportConfirmation(); });
  if (PushButton* button = m_controlsButton.get())
    controlsClicked_ = button->onClick.Subscribe([this] {
      if (AUIManager* manager = UIManager()) ControlsPanel::Open(*manager);
    });
  if (PushButton* button = m_touchLayoutButton.get())
    touchLayoutClicked_ = button->onClick.Subscribe([this] {
      if (AUIManager* manager = UIManager()) TouchLayoutPanel::Open(*manager);
    });
  if (PushButton* button = m_optionsButton.get())
    optionsClicked_ = button->onClick.Subscribe([this] {
      if (AUIManager* manager = UIManager()) PlayOptionsPanel::Open(*manager);
    });
}

void SettingsPanel::OnEnable() {
  ShowStoredValues();
  // Clears the result of an export or import from an earlier visit.
  Widgets::SetText(m_progressTransferText, "");
}

void SettingsPanel::OnDisable() {
  GameManager::SaveGameDatas();
}

// Several button handlers capture this panel, so they must be disconnected before it goes away. A
// subscription added in Awake outside changes_ needs its own reset here.
void SettingsPanel::OnDestroy() {
  changes_.clear();
  resetClicked_.Reset();
  resetConfirmed_.Reset();
  exportClicked_.Reset();
  importClicked_.Reset();
  importConfirmed_.Reset();
  controlsClicked_.Reset();
  optionsClicked_.Reset();
  touchLayoutClicked_.Reset();
  AUIPanel::OnDestroy();
}

// Uses the setters that do not notify: a plain change would run the Awake handlers and write the
// values just read back into the stores.
void SettingsPanel::ShowStoredValues() {
  if (!GameManager::isInitialized()) return;
  const GameDatas& datas = GameManager::datas();
  const InputSettings input = InputSettings::Current();
  if (auto* toggle = m_soundToggle.get()) toggle->SetIsOnWithoutNotify(datas.soundActive());
  if (auto* slider = m_musicSlider.get()) slider->SetValueWithoutNotify(datas.musicVolume());
  if (auto* slider = m_sfxSlider.get()) slider->SetValueWithoutNotify(datas.sfxVolume());
  if (auto* toggle = m_fixedSticksToggle.get()) toggle->SetIsOnWithoutNotify(datas.fixedSticks());
  if (auto* slider = m_stickSizeSlider.get()) slider->SetValueWithoutNotify(input.stickSize);
  if (auto* slider = m_stickOpacitySlider.get()) slider->SetValueWithoutNotify(input.stickOpacity);
  if (auto* toggle = m_leftHandedToggle.get()) toggle->SetIsOnWithoutNotify(input.leftHanded);
  // The stored choice first: its group lets the others go off only once one is on.
  const auto difficulty = static_cast<std::size_t>(datas.botDifficulty());
  // A negative stored value would become a huge index in the cast, so this one comparison covers
  // both ends of the range and no toggle is switched on.
  if (difficulty < m_botDifficultyToggles.size())
    if (auto* toggle = m_botDifficultyToggles[difficulty].get()) toggle->SetIsOnWithoutNotify(true);
  for (std::size_t i = 0; i < m_botDifficultyToggles.size(); ++i)
    if (auto* toggle = m_botDifficultyToggles[i].get(); toggle && i != difficulty)
      toggle->SetIsOnWithoutNotify(false);
}

// Nothing is wiped here; without a UI manager or a popup the press has no effect.
void SettingsPanel::OpenResetConfirmation() {
  AUIManager* ui = UIManager();
  auto* popup = ui ? ui->OpenPopup<ResetConfirmationPopup>(false) : nullptr;
  if (!popup) return;
  // One answer per opening: the accept button stays live through the hide animation.
  resetConfirmed_ = popup->onConfirm.Subscribe([this] {
    resetConfirmed_.Reset();
    ResetProgression();
  });
}

void SettingsPanel::ResetProgression() {
  GameDatas& datas = GameManager::datas();
  datas.ResetPlayerPrefs();
  datas.ResetCloudDatas();
  Engine::Preferences& store = GameManager::preferences();
  // These are the preference keys this panel writes. A new control preference needs its key added
  // here, or its value survives the reset.
  for (std::string_view key :
       {InputSettings::kStickSizeKey, InputSettings::kStickOpacityKey, InputSettings::kLeftHandedKey})
    store.DeleteKey(key);
  // The touch layout removes its own entries from the same store, so its keys are not listed
  // above.
  Input::TouchLayout::Forget(store);
  // The cleared player data has to be saved before the game reloads, or the reload could bring the
  // old progress back.
  GameManager::SaveGameDatas();
  if (AUIManager* ui = UIManager()) ui->CloseActivePopup(false);
  GameManager::ReloadGame();
}

// --- Export and import -----------------------------------------------------------------------------------

void SettingsPanel::ExportProgress() {
  std::string error;
  // The detailed error goes to the log only; the player sees one of two translated messages.
  const bool exported = GameManager::ExportProgress(&error);
  if (!exported) spdlog::warn("SettingsPanel: progress not exported: {}", error);
  Widgets::SetText(m_progressTransferText,
                   Widgets::Translate(exported ? "PROGRESS_EXPORTED" : "PROGRESS_EXPORT_FAILED"));
}

// Follows the same pattern as the reset: the subscription is made for this opening and dropped at
// the first confirm, so a second press cannot start another import.
void SettingsPanel::OpenImportConfirmation() {
  AUIManager* ui = UIManager();
  auto* popup = ui ? ui->OpenPopup<ImportConfirmationPopup>(false) : nullptr;
  if (!popup) return;
  importConfirmed_ = popup->onConfirm.Subscribe([this] {
    importConfirmed_.Reset();
    ImportProgress();
  });
}

void SettingsPanel::ImportProgress() {
  // The question closes first, whatever the outcome, so that a failure message on the panel is not
  // left behind it.
  if (AUIManager* ui = UIManager()) ui->CloseActivePopup(false);
  std::string error;
  // On success the game starts over with the imported progress.
  if (!GameManager::ImportProgress(&error))
    Widgets::SetText(m_progressTransferText, Widgets::Translate("PROGRESS_IMPORT_FAILED"));
}

}  // namespace Game::UI
