/*
 * Wires the root panel's widgets to the menu controller once, in Awake, and drops those
 * subscriptions in OnDestroy. Handlers look the controller up when they fire, so a press without
 * one is ignored. The nickname makes a round trip: typed text goes to the controller, then the
 * field is refilled from the player data.
 */
#include "game/ui/menu/MainPanel.h"

#include "engine/ui/InputField.h"
#include "game/core/GameManager.h"
#include "game/ui/PushButton.h"
#include "game/ui/menu/CharacterSelector.h"
#include "game/ui/menu/MainMenuSceneManager.h"
#include "game/ui/menu/MainMenuUIManager.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(MainPanel, AUIPanel);

void MainPanel::Describe(Engine::TypeBuilder<MainPanel>& type) {
  type.field("m_playButton", &MainPanel::m_playButton)
      .field("m_shopButton", &MainPanel::m_shopButton)
      .field("m_settingsButton", &MainPanel::m_settingsButton)
      .field("m_nicknameField", &MainPanel::m_nicknameField)
      .field("m_characterSelector", &MainPanel::m_characterSelector);
}

MainMenuUIManager* MainPanel::UIManager() const {
  return dynamic_cast<MainMenuUIManager*>(AUIPanel::UIManager());
}

MainMenuSceneManager* MainPanel::Menu() {
  return MainMenuSceneManager::current();
}

void MainPanel::Awake() {
  AUIPanel::Awake();
  // A widget reference that resolves to null is skipped, so the panel also works with only some of
  // its controls.
  if (PushButton* button = m_playButton.get())
    playClicked_ = button->onClick.Subscribe([] {
      if (MainMenuSceneManager* menu = Menu()) menu->Play();
    });
  if (PushButton* button = m_shopButton.get())
    shopClicked_ = button->onClick.Subscribe([] {
      if (MainMenuSceneManager* menu = Menu()) menu->OpenShop();
    });
  if (PushButton* button = m_settingsButton.get())
    settingsClicked_ = button->onClick.Subscribe([] {
      if (MainMenuSceneManager* menu = Menu()) menu->OpenSettings();
    });
  if (Engine::UI::InputField* field = m_nicknameField.get()) {
    // The field stops typing at the same length that the stored name is cut to.
    field->setCharacterLimit(MainMenuSceneManager::kNicknameMaxLength);
    nicknameEdited_ = field->onEndEdit.Subscribe([this](const std::string& text) {
      if (MainMenuSceneManager* menu = Menu()) menu->SetPlayerNickname(text);
      ShowNickname();  // the stored, cleaned name
    });
  }
  if (CharacterSelector* selector = m_characterSelector.get())
    characterChanged_ = selector->onCharacterValueChanged.Subscribe([](std::int32_t id) {
      if (MainMenuSceneManager* menu = Menu()) menu->SetCharacter(id);
    });
}

void MainPanel::OnEnable() {
  ShowNickname();
}

void MainPanel::OnDestroy() {
  playClicked_.Reset();
  shopClicked_.Reset();
  settingsClicked_.Reset();
  nicknameEdited_.Reset();
  characterChanged_.Reset();
  AUIPanel::OnDestroy();
}

void MainPanel::ShowNickname() {
  Engine::UI::InputField* field = m_nicknameField.get();
  // A focused field is left alone so that text being typed is not overwritten; the player data can
  // only be read once GameManager is initialized.
  if (!field || !GameManager::isInitialized() || field->isFocused()) return;
  const std::string& stored = GameManager::datas().nickname();
  // The default name is only displayed here, not stored.
  field->setText(stored.empty() ? std::string(MainMenuSceneManager::kDefaultNickname) : stored);
}

}  // namespace Game::UI
