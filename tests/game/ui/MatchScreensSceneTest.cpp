// The match's screens in the running Normal scene: the pause panel opened by Escape and by a pad's Start
// and left by back, the give-up question over it, each back press acting once, the HUD's controls out of
// reach of keys, and the result panel after giving up; the options screens opened from the pause panel.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/input/InputManager.h"
#include "game/ui/ControlsPanel.h"
#include "game/ui/PlayOptionsPanel.h"
#include "game/ui/PushButton.h"
#include "game/ui/TouchLayoutPanel.h"
#include "game/ui/match/GiveUpPopup.h"
#include "game/ui/match/NormalModeResultScreenPanel.h"
#include "game/ui/match/PausePanel.h"
#include "tests/game/match/CurrentScreen.h"
#include "tests/game/match/NormalSceneFixture.h"

namespace MatchTest {
namespace {

using Game::Input::InputManager;

// Gives a key going down at the frame and up again one frame later, as two JSON objects without
// enclosing brackets, so that callers can join several results with commas. Press(30, "Escape")
// gives a down event at frame 30 and an up event at frame 31. The key name goes in unescaped, so
// it must not hold quotes or backslashes.
std::string Press(int frame, const char* key) {
  return R"({"frame": )" + std::to_string(frame) + R"(, "key": ")" + key + R"(", "down": true}, {"frame": )" +
         std::to_string(frame + 1) + R"(, "key": ")" + key + R"(", "down": false})";
}

class MatchScreensSceneTest : public NormalSceneFixture {};

TEST_F(MatchScreensSceneTest, PauseGiveUpAndResultThroughKeysAndPad) {
  std::string events;
  // The frames are tied to the RunTo calls below: each check runs a few frames after the press it
  // judges and before the next one. An arrow and the Return after it are two frames apart, so the
  // arrow is up again (61) before Return goes down (62). Move a press and its checks have to move
  // with it.
  const std::pair<int, const char*> presses[] = {{22, "Return"},        {30, "Escape"},      {40, "Escape"},
                                                 {50, "JoystickStart"}, {60, "RightArrow"},  {62, "Return"},
                                                 {80, "Escape"},        {100, "RightArrow"}, {102, "Return"},
                                                 {110, "RightArrow"},   {112, "Return"}};
  // The separator is left out before the first press, because JSON allows no leading comma in an
  // array.
  for (const auto& [frame, key] : presses) events += (events.empty() ? "" : ", ") + Press(frame, key);
  Start(R"({"events": [)" + events + "]}");
  auto* screens = match_->UI();
  ASSERT_NE(screens, nullptr);
  const auto current = [&] { return CurrentScreen(*match_); };

  RunTo(25);
  EXPECT_EQ(current(), Screen::HUD) << "Return on the HUD presses nothing";
  EXPECT_EQ(Engine::UI::UiSystem::Get().eventSystem().selected(), nullptr);
  RunTo(33);
  EXPECT_EQ(current(), Screen::Pause) << "one Escape pauses, and only pauses";
  EXPECT_FALSE(InputManager::isActive());
  // One press must leave one entry in the history; together with the current screen this shows
  // that the key was not acted on twice.
  EXPECT_EQ(screens->previousPanels().size(), 1u);
  RunTo(43);
  EXPECT_EQ(current(), Screen::HUD) << "back from the pause panel returns to the HUD";
  EXPECT_TRUE(InputManager::isActive());
  RunTo(53);
  EXPECT_EQ(current(), Screen::Pause) << "a pad's Start pauses";

  RunTo(70);
  // The pointer is kept for the rest of the test: the same popup object is expected to be hidden,
  // switched off and shown again at frame 105.
  auto* popup = screens->GetPopup<Game::UI::GiveUpPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(screens->activePopup(), popup) << "the give-up button was reached by the arrow and pressed";
  EXPECT_EQ(Engine::UI::UiSystem::Get().eventSystem().selected(), &popup->declineButton()->gameObject())
      << "the question opens on its harmless answer";
  // The Escape of frame 80 may close only the popup. Were it also handled by the pause panel
  // beneath, the current screen would be the HUD here.
  RunTo(85);
  EXPECT_EQ(screens->activePopup(), nullptr) << "back closes the question";
  EXPECT_EQ(current(), Screen::Pause) << "and does nothing more";
  // The popup stops being the active one before its object is switched off, so the two are checked
  // at different frames. The next arrow comes at frame 100, when the hiding is over.
  RunTo(97);
  EXPECT_FALSE(popup->gameObject().activeSelf()) << "the hide animation ended";
  RunTo(105);
  EXPECT_EQ(screens->activePopup(), popup);
  // The question opens on its decline button, so the arrow at 110 has to move to the other answer
  // before Return at 112 presses it.
  RunTo(116);
  EXPECT_EQ(current(), Screen::Result) << "yes gives the match up";
  // The panel is looked up by its base type and then cast, so the check below fails both for a
  // missing panel and for another mode's result panel.
  auto* result =
      dynamic_cast<Game::UI::NormalModeResultScreenPanel*>(screens->GetPanel<Game::UI::AResultScreenPanel>());
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->gameObject().activeSelf());
  EXPECT_EQ(result->m_scoreValueText->text(), std::to_string(match_->localPlayer()->score()));
}

// Each options screen opens over the pause screen with the match still paused; back returns to the pause
// screen, still paused, and only back from there resumes.
TEST_F(MatchScreensSceneTest, TheOptionsScreensOpenFromThePauseScreenAndBackReturnsToItPaused) {
  using Game::UI::PausePanel;
  struct Case {
    const char* name;
    // A pointer to member, because the table is built before any pause panel exists; each pass
    // applies it to the panel of its own match.
    Engine::Ref<Game::UI::PushButton> PausePanel::*button;
    // The lambdas capture nothing and so convert to plain function pointers. With no current panel
    // the cast of null stays null, and the case fails instead of crashing.
    bool (*shown)(const Game::UI::AUIPanel*);
  };
  const Case cases[] = {
      {"options", &PausePanel::m_optionsButton,
       [](const Game::UI::AUIPanel* panel) {
         return dynamic_cast<const Game::UI::PlayOptionsPanel*>(panel) != nullptr;
       }},
      {"controls", &PausePanel::m_controlsButton,
       [](const Game::UI::AUIPanel* panel) {
         return dynamic_cast<const Game::UI::ControlsPanel*>(panel) != nullptr;
       }},
      {"touch layout", &PausePanel::m_touchLayoutButton,
       [](const Game::UI::AUIPanel* panel) {
         return dynamic_cast<const Game::UI::TouchLayoutPanel*>(panel) != nullptr;
       }},
  };
  for (const Case& c : cases) {
    // Each case runs a match of its own. The Escape at 40 has to leave the opened screen and the
    // one at 50 the pause screen.
    Start(R"({"events": [)" + Press(40, "Escape") + ", " + Press(50, "Escape") + "]}");
    auto* screens = match_->UI();
    ASSERT_NE(screens, nullptr);
    match_->PauseGame();
    auto* pause = screens->GetPanel<PausePanel>();
    ASSERT_NE(pause, nullptr);
    ASSERT_NE((pause->*c.button).get(), nullptr) << c.name;
    (pause->*c.button)->OnClick();
    EXPECT_TRUE(c.shown(screens->currentPanel())) << c.name;
    EXPECT_FALSE(pause->gameObject().activeSelf()) << c.name;
    // Frame 35 lies before the first Escape, so the pause seen here is the one the opened screen
    // has kept.
    RunTo(35);
    EXPECT_FALSE(InputManager::isActive()) << c.name << ": the match stays paused under the screen";
    RunTo(43);
    EXPECT_EQ(CurrentScreen(*match_), Screen::Pause) << c.name << ": back returns to the pause screen";
    EXPECT_FALSE(InputManager::isActive()) << c.name;
    RunTo(53);
    EXPECT_EQ(CurrentScreen(*match_), Screen::HUD) << c.name;
    EXPECT_TRUE(InputManager::isActive()) << c.name << ": back from the pause screen resumes";
    // Ends this case's match before the next Start(). GoogleTest calls TearDown once more after
    // the body, so the fixture's TearDown has to bear a second call.
    TearDown();
  }
}

}  // namespace
}  // namespace MatchTest
