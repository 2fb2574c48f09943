/*
 * Runs the main menu scene: it opens the first panel, turns the play button into a match start and
 * passes settings on to the player data. Start launches the time check, and Play does nothing
 * until that check has ended, then gives a pending daily reward priority over a match.
 * SetCharacter and Play share currentSelectedCharacter_, which holds the last owned character
 * shown. Once a match start is under way, startingMatch_ and the blocked interface keep a second
 * press from starting another.
 */
#include "game/ui/menu/MainMenuSceneManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/TextLayout.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScreen.h"
#include "game/presentation/SoundsManager.h"
#include "game/ui/PushButton.h"
#include "game/ui/UIHardCurrencyUpdater.h"
#include "game/ui/UISoftCurrencyUpdater.h"
#include "game/ui/menu/DailyRewardPopup.h"
#include "game/ui/menu/MainMenuUIManager.h"
#include "game/ui/menu/MainPanel.h"
#include "game/ui/menu/SettingsPanel.h"
#include "game/ui/menu/ShopPanel.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(MainMenuSceneManager, ASceneManager);

void MainMenuSceneManager::Describe(Engine::TypeBuilder<MainMenuSceneManager>& type) {
  type.message("Play", &MainMenuSceneManager::Play);
}

// Null when the current scene's controller is of another type, so callers must test the result.
MainMenuSceneManager* MainMenuSceneManager::current() {
  return dynamic_cast<MainMenuSceneManager*>(GameManager::currentSceneManager());
}

MainMenuUIManager* MainMenuSceneManager::UI() const {
  return dynamic_cast<MainMenuUIManager*>(ASceneManager::UI());
}

void MainMenuSceneManager::Start() {
  if (!GameManager::isInitialized()) return;
  GameManager::StartTimeCheck();
  StartRoutine(RefreshShopAfterTimeCheck());
  if (MainMenuUIManager* ui = UI()) ui->OpenPanel<MainPanel>(false);
  // The shop opens after the main panel, so it ends up as the current one. Clearing the flag makes
  // one request open the shop once.
  if (openShopAtStartUp) {
    OpenShop();
    openShopAtStartUp = false;
  }
  spdlog::info("MainMenuSceneManager: menu open on {}",
               UI() && UI()->currentPanel() ? UI()->currentPanel()->GetType().name : std::string("no panel"));
  SetSceneReady();
}

void MainMenuSceneManager::OpenShop() {
  if (MainMenuUIManager* ui = UI()) ui->OpenPanel<ShopPanel>(false);
}

void MainMenuSceneManager::OpenSettings() {
  if (MainMenuUIManager* ui = UI()) ui->OpenPanel<SettingsPanel>(false);
}

void MainMenuSceneManager::Quit() {
  GameManager::Quit();
}

// --- Play ------------------------------------------------------------------------------------------------

void MainMenuSceneManager::Play() {
  if (startingMatch_ || !GameManager::isInitialized()) return;
  if (GameManager::timeCheckRunning()) {
    spdlog::info("MainMenuSceneManager: play waits for the time check");
    return;
  }
  // This press is spent on the reward: the popup opens and no match starts.
  if (GameManager::havePendingDailyReward) {
    ConsumeDailyReward();
    return;
  }
  startingMatch_ = true;
  LoadingScreen::Show();
  // Stores the last owned character, which can differ from the one on display when that one is
  // locked.
  GameManager::datas().setCharacter(currentSelectedCharacter_);
  if (Audio::SoundsManager::isInitialized()) Audio::SoundsManager::PlayPlayGameSound();
  BlockInterfaceInput();
  StartRoutine(PlayAfterDelay());
}

// Taps (the raycaster) and keys and pads (no control is interactable) alike: a second press of any kind
// must not reach the menu while the match loads. The UI manager ignores the back key meanwhile.
void MainMenuSceneManager::BlockInterfaceInput() {
  MainMenuUIManager* ui = UI();
  if (!ui) return;
  Engine::GameObject& root = ui->gameObject();
  if (auto* raycaster = root.GetComponent<Engine::UI::GraphicRaycaster>()) raycaster->setEnabled(false);
  auto* group = root.GetComponent<Engine::UI::CanvasGroup>();
  // The group is added on demand, since the canvas root need not have one; it disables the
  // controls below it together.
  if (!group) group = root.AddComponent<Engine::UI::CanvasGroup>();
  group->setInteractable(false);
}

// The wait leaves time for the loading screen and the play sound set off in Play before the match
// is requested.
Engine::Routine MainMenuSceneManager::PlayAfterDelay() {
  co_await Engine::Wait::Seconds(1.0f);
  GameManager::Play();
}

// --- Daily reward ----------------------------------------------------------------------------------------

Engine::Routine MainMenuSceneManager::RefreshShopAfterTimeCheck() {
  // The shop entries are refreshed only after the check has ended, since what they show may depend
  // on its result.
  co_await Engine::Wait::Until([] { return !GameManager::timeCheckRunning(); });
  ShopPanel::Update(true, true, true, true, true);
}

void MainMenuSceneManager::ConsumeDailyReward() {
  MainMenuUIManager* ui = UI();
  DailyRewardPopup* popup = ui ? ui->OpenPopup<DailyRewardPopup>(false) : nullptr;
  if (popup) popup->setConsecutiveDays(GameManager::datas().consecutiveDaysLaunches());
  // Outside any test of the popup: the reward is consumed even when no popup could be opened.
  GameManager::ConsumeDailyReward();
  Audio::SoundsManager::PlayRewardSound();
  // The coin and diamond counters are refreshed only on closing, so they keep the old amounts
  // behind the popup.
  if (popup) dailyRewardClosed_ = popup->onClosed.Subscribe([this] { OnDailyRewardPopupClosed(); });
}

void MainMenuSceneManager::OnDailyRewardPopupClosed() {
  UISoftCurrencyUpdater::TriggerUpdate();
  UIHardCurrencyUpdater::TriggerUpdate();
}

// --- Settings --------------------------------------------------------------------------------------------

std::string MainMenuSceneManager::CleanNickname(std::string_view typed) {
  std::u32string letters;
  for (char32_t letter : Engine::UI::TextLayout::DecodeUtf8(typed)) {
    // The two control ranges, 0x00 to 0x1F and 0x7F to 0x9F; tabs and line breaks are in the
    // first.
    const bool control = letter < 0x20 || (letter >= 0x7F && letter <= 0x9F);
    if (!control) letters.push_back(letter);
  }
  const auto isSpace = [](char32_t letter) { return letter == U' ' || letter == 0xA0; };
  while (!letters.empty() && isSpace(letters.back())) letters.pop_back();
  std::size_t first = 0;
  while (first < letters.size() && isSpace(letters[first])) ++first;
  letters.erase(0, first);
  // The cut can fall just after a space between two words, so the end is trimmed once more below.
  if (letters.size() > static_cast<std::size_t>(kNicknameMaxLength)) letters.resize(kNicknameMaxLength);
  while (!letters.empty() && isSpace(letters.back())) letters.pop_back();
  if (letters.empty()) return std::string(kDefaultNickname);
  return Engine::UI::TextLayout::EncodeUtf8(letters);
}

void MainMenuSceneManager::SetPlayerNickname(const std::string& nickname) {
  GameManager::datas().setNickname(CleanNickname(nickname));
}

// Takes every character the carousel shows, owned or not. If 0 is owned and the player moves on to
// a locked 2, the selection stays 0 and the play button is disabled; going back to 0 enables it
// again. An id outside the list changes nothing.
void MainMenuSceneManager::SetCharacter(std::int32_t characterID) {
  const auto& characters = GameManager::datas().characters();
  if (characterID < 0 || characterID >= static_cast<std::int32_t>(characters.size())) return;
  const bool owned = characters[static_cast<std::size_t>(characterID)].unlocked;
  if (owned) currentSelectedCharacter_ = characterID;
  MainMenuUIManager* ui = UI();
  auto* panel = ui ? ui->GetPanel<MainPanel>() : nullptr;
  if (PushButton* play = panel ? panel->m_playButton.get() : nullptr) play->setInteractable(owned);
}

// This setter and those after it hand their value straight to the player data and keep no copy
// here.
void MainMenuSceneManager::SetLanguage(Types::Language language) {
  GameManager::datas().setLanguage(language);
}

void MainMenuSceneManager::SetSoundActive(bool active) {
  GameManager::datas().setSoundActive(active);
}

void MainMenuSceneManager::SetMusicVolume(float volume) {
  GameManager::datas().setMusicVolume(volume);
}

void MainMenuSceneManager::SetSfxVolume(float volume) {
  GameManager::datas().setSfxVolume(volume);
}

void MainMenuSceneManager::SetFixedSticks(bool fixed) {
  GameManager::datas().setFixedSticks(fixed);
}

}  // namespace Game::UI
