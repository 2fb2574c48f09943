// The end and the interruption of a match in the running Normal scene: the result screen's bonus gauge
// (its crates and when retry and shop appear), the game-over panel's countdown, and the pause panel's
// controls and the input it leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Culture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/BonusRewardGaugeManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameDatas.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/input/InputManager.h"
#include "game/ui/BonusRewardPopup.h"
#include "game/ui/PushButton.h"
#include "game/ui/match/GameOverPanel.h"
#include "game/ui/match/NormalModeResultScreenPanel.h"
#include "game/ui/match/PausePanel.h"
#include "game/ui/match/UIBonusRewardGauge.h"
#include "tests/game/match/CurrentScreen.h"
#include "tests/game/match/NormalSceneFixture.h"

namespace MatchTest {
namespace {

using Game::BonusRewardGaugeManager;
using Game::Input::InputManager;

class MatchEndScreensSceneTest : public NormalSceneFixture {
 protected:
  // RunTo takes an absolute frame number, so the count is added to the current one.
  void Frames(int count) { RunTo(Engine::Time::frameCount() + count); }
  // The panel is looked up by its base type. The cast to a reference throws if the scene holds
  // another kind of result screen, so a wrong panel cannot go unnoticed.
  [[nodiscard]] Game::UI::NormalModeResultScreenPanel& Result() const {
    return dynamic_cast<Game::UI::NormalModeResultScreenPanel&>(
        *match_->UI()->GetPanel<Game::UI::AResultScreenPanel>());
  }
  // True only when both buttons are visible.
  [[nodiscard]] bool ButtonsShown() const {
    return Result().m_retryButton->gameObject().activeSelf() &&
           Result().m_shopButton->gameObject().activeSelf();
  }
};

// The gauge from `from` with a match score of `gain` on a gauge of 5000: each fill to the top (an exact one
// too) opens one crate, the gauge goes on from 0 with the rest once the crate is closed, and the buttons
// come only at the very end.
TEST_F(MatchEndScreensSceneTest, TheGaugeGrantsACrateForEachFillAndShowsTheButtonsAfterTheLast) {
  struct Case {
    std::int32_t from, gain, crates, end;
  };
  // The third number is how often 5000 fits into the sum, the last what remains: 4800 + 700 = 5500
  // gives one crate and 500, 12000 gives two and 2000, and 4800 + 200 fills the gauge exactly, for
  // one crate and 0.
  const Case cases[] = {
      {0, 0, 0, 0}, {1000, 700, 0, 1700}, {4800, 200, 1, 0}, {4800, 700, 1, 500}, {0, 12000, 2, 2000}};
  Start();
  // All figures in the table rest on this gauge size.
  ASSERT_EQ(Game::GameManager::config().game.requieredScoreForRewardBonus, 5000);
  Game::GameDatas& datas = Game::GameManager::datas();
  for (const Case& test : cases) {
    SCOPED_TRACE("from " + std::to_string(test.from) + " gain " + std::to_string(test.gain));
    BonusRewardGaugeManager::Initialize(test.from);
    const std::int32_t diamonds = datas.hardCurrency();
    // The local player's score becomes the gain when giving up ends the match. The player is
    // fetched anew for each case, since every retry starts another life.
    match_->localPlayer()->setScore(test.gain);
    match_->GiveUp();
    ASSERT_EQ(CurrentScreen(*match_), Screen::Result);
    // The stored value is final before the gauge has moved: 4800 + 700 is already kept as 500
    // while the animation still has to fill up and open its crate.
    EXPECT_EQ(BonusRewardGaugeManager::currentValue(), (test.from + test.gain) % 5000) << "stored at once";
    int crates = 0;
    // The bound of 1800 rounds ends the wait if the gauge never finishes; the assertion after the
    // loop then fails.
    for (int frame = 0; frame < 60 * 30 && !Result().allTasksComplete(); ++frame) {
      EXPECT_FALSE(ButtonsShown());
      if (auto* popup = match_->UI()->activePopup(); popup && popup->gameObject().activeSelf()) {
        EXPECT_NE(dynamic_cast<Game::UI::BonusRewardPopup*>(popup), nullptr);
        EXPECT_FLOAT_EQ(Result().m_rewardGauge->m_gauge->value(), 5000.0f)
            << "a crate when the gauge is full";
        // Counted once per opening: the wait below lasts until the popup is neither active nor
        // visible, or the next round would count the same crate again.
        ++crates;
        match_->UI()->CloseActivePopup(true);
        while (match_->UI()->activePopup() || popup->gameObject().activeSelf()) Frames(1);
      }
      Frames(1);
    }
    ASSERT_TRUE(Result().allTasksComplete());
    EXPECT_EQ(crates, test.crates);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(Result().m_rewardGauge->currentGaugeValue, test.end);
    // After an exact fill the value is 0 but the slider stays at the top, so 4800 + 200 shows
    // 5000. Without a crate an end of 0 really shows 0.
    EXPECT_FLOAT_EQ(Result().m_rewardGauge->m_gauge->value(), test.crates && !test.end ? 5000.0f : test.end);
    if (test.crates) {
      // A crate without diamonds leaves the balance as it was, so it is only required not to fall.
      EXPECT_GE(datas.hardCurrency(), diamonds) << "the crates were granted";
    }
    EXPECT_FALSE(BonusRewardGaugeManager::havePendingGainScore()) << "the gauge took the gain over";
    // Retry brings the match back to the HUD, which the next case needs in order to give up again.
    Result().OnRetryButtonPressed();
    Frames(2);
    ASSERT_EQ(CurrentScreen(*match_), Screen::HUD);
  }
}

TEST_F(MatchEndScreensSceneTest, TheResultShowsTheFightersFiguresAndTheBankedCoinsInTheWording) {
  Start();
  Game::Entities::Player& local = *match_->localPlayer();
  local.setSavedCoins(1500);
  local.setScore(4321);
  match_->GiveUp();
  const Game::UI::NormalModeResultScreenPanel& result = Result();
  const Engine::Culture& culture = Game::GameManager::currentCulture();
  // The expected text uses the game's current culture, so the grouping of the digits is not fixed
  // here.
  EXPECT_EQ(result.m_scoreValueText->text(), culture.FormatN0(local.score()));
  EXPECT_EQ(result.coins(), local.savedCoins());
  const std::string wording = result.m_savedMoneyValueText->text();
  EXPECT_NE(wording.find(culture.FormatN0(local.savedCoins())), std::string::npos) << wording;
  EXPECT_EQ(wording.find('?'), std::string::npos) << wording;
}

// Both ways out of the game-over panel, the no and the countdown, have to end on the result screen
// and pay the saved coins exactly once.
TEST_F(MatchEndScreensSceneTest, TheGameOverCountdownEndsTheMatchOnceAndNoEndsItAtOnce) {
  Start();
  Game::Entities::Player& local = *match_->localPlayer();
  local.setCoins(10);
  local.setSavedCoins(5);
  match_->DisplayGameOver();
  ASSERT_EQ(CurrentScreen(*match_), Screen::GameOver);
  auto& panel = *match_->UI()->GetPanel<Game::UI::GameOverPanel>();
  const auto& game = Game::GameManager::config().game;
  const auto level = static_cast<std::size_t>(Game::GameManager::datas().coinSaverBonusLevel());
  // The share of unsaved coins that the bonus level keeps. With 20 percent kept, 0.8 of the 10
  // coins are lost and the panel shows 8.
  const float kept = static_cast<float>(game.coinsSaverBonusPercentagePerLevel.at(level)) / 100.0f;
  EXPECT_EQ(panel.m_coinsNotSavedValueText->text(), std::to_string(std::lround((1.0f - kept) * 10.0f)));
  const std::int32_t before = Game::GameManager::datas().softCurrency();
  match_->UI()->Back();
  EXPECT_EQ(CurrentScreen(*match_), Screen::Result) << "back is the panel's no: the match ends";
  // The 5 saved coins reach the player data as soon as the match ends.
  EXPECT_EQ(Game::GameManager::datas().softCurrency(), before + 5);

  // Next life: the countdown runs out and ends that match, once.
  Result().OnRetryButtonPressed();
  Frames(2);
  match_->localPlayer()->setSavedCoins(7);
  match_->DisplayGameOver();
  // Stops half a second before the countdown ends; the further second then passes the end by half
  // a second.
  RunSeconds(game.reviveCountdown - 0.5f);
  EXPECT_EQ(CurrentScreen(*match_), Screen::GameOver);
  RunSeconds(1.0f);
  EXPECT_EQ(CurrentScreen(*match_), Screen::Result);
  // Paying twice would add 14 here instead of 7.
  EXPECT_EQ(Game::GameManager::datas().softCurrency(), before + 5 + 7);
}

TEST_F(MatchEndScreensSceneTest, PausingKeepsTheWorldRunningAndEveryWayOutResumesOnlyALivingFighter) {
  Start();
  Game::Entities::Player* bot = nullptr;
  for (Game::Entities::Player* player : match_->players())
    if (player->isBot()) bot = player;
  ASSERT_NE(bot, nullptr);
  // Pausing shows the panel and turns the player's input off, but time runs on, which the bot's
  // changed position proves.
  match_->PauseGame();
  ASSERT_EQ(CurrentScreen(*match_), Screen::Pause);
  EXPECT_FALSE(InputManager::isActive());
  const glm::vec2 before = bot->position();
  RunSeconds(2.0f);
  EXPECT_NE(bot->position(), before) << "the bots play on";

  // The sound settings go to the player data.
  auto& pause = *match_->UI()->GetPanel<Game::UI::PausePanel>();
  Game::GameDatas& datas = Game::GameManager::datas();
  EXPECT_EQ(pause.m_soundToggle->isOn(), datas.soundActive());
  // The panel's controls notify at once, so the player data are checked without running a frame.
  pause.m_soundToggle->setIsOn(false);
  pause.m_musicSlider->setValue(0.25f);
  pause.m_sfxSlider->setValue(0.5f);
  EXPECT_FALSE(datas.soundActive());
  EXPECT_FLOAT_EQ(datas.musicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(datas.sfxVolume(), 0.5f);

  match_->UI()->Back();
  EXPECT_EQ(CurrentScreen(*match_), Screen::HUD);
  EXPECT_TRUE(InputManager::isActive());

  // Giving up from the pause panel: the panel goes, and the input stays off behind the result.
  match_->PauseGame();
  // Resuming turns the input on again, and giving up right after it has to turn it off.
  match_->ResumeGame();
  match_->GiveUp();
  EXPECT_EQ(CurrentScreen(*match_), Screen::Result);
  EXPECT_FALSE(InputManager::isActive());
  // A late resume must not bring the input back once the match is over.
  match_->ResumeGame();
  EXPECT_FALSE(InputManager::isActive()) << "nothing to steer on the result screen";
}

}  // namespace
}  // namespace MatchTest
