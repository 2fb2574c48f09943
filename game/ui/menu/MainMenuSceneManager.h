#pragma once
// Game::UI::MainMenuSceneManager: the main menu scene's controller. It owns the menu's decisions (play,
// the character kept for the match, the settings stored in the player data); its panels only forward
// presses to it.
//
// Start opens MainPanel as the root, then the shop when openShopAtStartUp was set (a match's shop action;
// the flag is cleared at once), then reports the scene ready. Play starts one match however often it is
// asked: it stores the last owned character shown, blocks every interface input (taps, keys, pads and the
// back key) and loads the match a second of game time later. Settings take effect at once.
//
// Every entry starts the root's time check (GameManager::StartTimeCheck); play does nothing until it has
// ended, and while a daily reward is pending the press opens DailyRewardPopup and grants the reward instead
// of starting the match (the next press plays).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/ASceneManager.h"
#include "game/types/Identifiers.h"
#include "game/ui/menu/MainMenuUIManager.h"

namespace Game::UI {

class MainMenuSceneManager : public ASceneManager {
 public:
  static constexpr int kNicknameMaxLength = 16;
  static constexpr std::string_view kDefaultNickname = "Player";

  static inline bool openShopAtStartUp = false;

  static void Describe(Engine::TypeBuilder<MainMenuSceneManager>& type);

  // The running menu's controller, or null outside the menu.
  [[nodiscard]] static MainMenuSceneManager* current();

  [[nodiscard]] MainMenuUIManager* UI() const override;
  [[nodiscard]] std::int32_t currentSelectedCharacter() const { return currentSelectedCharacter_; }
  [[nodiscard]] bool startingMatch() const { return startingMatch_; }

  void Start() override;

  void Play();
  void OpenShop();
  void OpenSettings();
  void Quit() override;

  void SetPlayerNickname(const std::string& nickname);
  void SetCharacter(std::int32_t characterID);
  void SetLanguage(Types::Language language);
  void SetSoundActive(bool active);
  void SetMusicVolume(float volume);
  void SetSfxVolume(float volume);
  void SetFixedSticks(bool fixed);

  void ConsumeDailyReward();
  void OnDailyRewardPopupClosed();

  // The nickname as stored: control characters dropped, spaces trimmed, at most kNicknameMaxLength
  // characters, kDefaultNickname when nothing is left.
  [[nodiscard]] static std::string CleanNickname(std::string_view typed);

 private:
  void BlockInterfaceInput();
  Engine::Routine PlayAfterDelay();
  Engine::Routine RefreshShopAfterTimeCheck();

  std::int32_t currentSelectedCharacter_ = 0;
  bool startingMatch_ = false;
  Engine::Subscription dailyRewardClosed_;
};

}  // namespace Game::UI
