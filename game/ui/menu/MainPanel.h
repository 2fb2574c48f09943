#pragma once
// Game::UI::MainPanel: the main menu's root panel: play, shop and settings buttons, the nickname field
// and the character selector. It only forwards to the MainMenuSceneManager; when enabled it shows the
// stored nickname.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/AUIPanel.h"

namespace Engine::UI {
class InputField;
}

namespace Game::UI {

class CharacterSelector;
class MainMenuSceneManager;
class MainMenuUIManager;

class MainPanel : public AUIPanel {
 public:
  Engine::Ref<PushButton> m_playButton;
  Engine::Ref<PushButton> m_shopButton;
  Engine::Ref<PushButton> m_settingsButton;
  Engine::Ref<Engine::UI::InputField> m_nicknameField;
  Engine::Ref<CharacterSelector> m_characterSelector;

  static void Describe(Engine::TypeBuilder<MainPanel>& type);

  [[nodiscard]] MainMenuUIManager* UIManager() const;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] static MainMenuSceneManager* Menu();
  void ShowNickname();

  Engine::Subscription playClicked_, shopClicked_, settingsClicked_, nicknameEdited_, characterChanged_;
};

}  // namespace Game::UI
