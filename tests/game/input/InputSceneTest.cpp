/*
 * Boots whole game scenes and checks how preferences, binding files and scripted devices reach the
 * sticks, the input axes and the menu panels. A test hands Start a JSON script of events keyed by
 * frame number, plus optional files such as preferences.json and controls.json. It then advances
 * with RunTo to a frame between two events and reads the result from InputManager, from the touch
 * controller's sticks or from the current screen. The frame numbers in script and checks belong
 * together, so moving an event means moving the RunTo that observes it. Where a test runs several
 * cases, it closes the scene with TearDown before starting the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/vec2.hpp>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/entities/Player.h"
#include "game/input/InputManager.h"
#include "game/input/MoveJoystick.h"
#include "game/input/ShootJoystick.h"
#include "game/input/TouchInputController.h"
#include "game/ui/PushButton.h"
#include "game/ui/match/AGameUIManager.h"
#include "game/ui/match/AHUDPanel.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/game/match/CurrentScreen.h"
#include "tests/game/match/NormalSceneFixture.h"

namespace {

using Game::Input::InputManager;
using MatchTest::CurrentScreen;
using MatchTest::Screen;

class InputSceneTest : public MatchTest::NormalSceneFixture {
 protected:
  // Reaches the movement stick through the running scene, so it is only meaningful after Start and
  // while the touch controller is the active input system. Tests that restart the scene ask for it
  // again instead of keeping the reference.
  [[nodiscard]] static const Game::Input::MoveJoystick& MoveStick() {
    auto* touch = dynamic_cast<Game::Input::TouchInputController*>(InputManager::singleton()->inputSystem());
    return *touch->m_moveStick;
  }
};

// A stored touch layout places and sizes both sticks and the HUD's pause button on the 1280x720 screen; the
// left hand mirrors the sticks (zones and rings) but not the pause button. A finger beside the moved ring
// drives that stick, and a click on the moved pause button pauses.
TEST_F(InputSceneTest, TheTouchLayoutPlacesTheSticksAndThePauseButtonAndTheLeftHandMirrorsTheSticks) {
  // Positions are fractions of the screen and sizes are factors on the authored size. On 1280x720,
  // X 0.3 is 384 and Y 0.5 is 360 for the movement stick, 0.7 and 0.2 give (896, 144) for the
  // shooting stick, and 0.5 and 0.9 give (640, 648) for the pause button.
  const std::string layout = R"("49saew8806gymg0032oxerr": 1,
      "TouchLayoutMoveStickX": 0.3, "TouchLayoutMoveStickY": 0.5, "TouchLayoutMoveStickSize": 1.5,
      "TouchLayoutShootStickX": 0.7, "TouchLayoutShootStickY": 0.2, "TouchLayoutShootStickSize": 0.5,
      "TouchLayoutPauseButtonX": 0.5, "TouchLayoutPauseButtonY": 0.9, "TouchLayoutPauseButtonSize": 0.5)";
  struct Case {
    const char* hand;
    float moveX;
    float shootX;
  };
  // Mirroring replaces x by 1280 - x: the movement ring goes from 384 to 1280 - 384 = 896 and the
  // shooting ring from 896 to 384. The heights stay as they are.
  const Case cases[] = {{R"("LeftHanded": 0)", 384.0f, 896.0f}, {R"("LeftHanded": 1)", 896.0f, 384.0f}};
  for (const Case& c : cases) {
    // 50 px right of the ring's centre, x = 434 or 946, so the finger follows the ring to the
    // mirrored side.
    const std::string finger = std::to_string(static_cast<int>(c.moveX) + 50);
    // The touch is over by frame 26, before the mouse goes to the pause button at frame 30, so the
    // two halves of the script don't overlap.
    Start(R"({"events": [{"frame": 22, "touch": 1, "phase": "Began", "position": [)" + finger + R"(, 360]},
                         {"frame": 24, "touch": 1, "phase": "Moved", "position": [)" +
              finger + R"(, 361]},
                         {"frame": 26, "touch": 1, "phase": "Ended", "position": [)" +
              finger + R"(, 361]},
                         {"frame": 30, "mouse": [640, 648]}, {"frame": 31, "key": "Mouse0", "down": true},
                         {"frame": 32, "key": "Mouse0", "down": false}]})",
          {{"preferences.json", "{" + layout + ", " + c.hand + "}"}});
    const auto* touch =
        dynamic_cast<Game::Input::TouchInputController*>(InputManager::singleton()->inputSystem());
    // An ASSERT, because the lines below dereference the pointer; the test ends here if another
    // controller is active.
    ASSERT_NE(touch, nullptr);
    EXPECT_NEAR(touch->m_moveStick->ringPosition().x, c.moveX, 0.01f) << c.hand;
    EXPECT_NEAR(touch->m_moveStick->ringPosition().y, 360.0f, 0.01f) << c.hand;
    // The authored ring is 220 wide with a radius of 220 × 0.5 × 0.9 = 99. Size 1.5 makes that
    // 148.5 here, and size 0.5 makes it 49.5 for the shooting stick.
    EXPECT_NEAR(touch->m_moveStick->radius(), 148.5f, 0.01f) << c.hand;
    EXPECT_NEAR(touch->m_shootStick->ringPosition().x, c.shootX, 0.01f) << c.hand;
    EXPECT_NEAR(touch->m_shootStick->ringPosition().y, 144.0f, 0.01f) << c.hand;
    EXPECT_NEAR(touch->m_shootStick->radius(), 49.5f, 0.01f) << c.hand;
    const auto* pause =
        match_->UI()->HUD()->m_pauseButton->gameObject().GetComponent<Engine::UI::RectTransform>();
    EXPECT_NEAR(pause->screenPosition().x, 640.0f, 0.01f) << c.hand;
    EXPECT_NEAR(pause->screenPosition().y, 648.0f, 0.01f) << c.hand;
    EXPECT_NEAR(pause->rect().size().x, 36.0f, 0.01f) << c.hand;
    // Frame 25 lies after the Moved event at 24 and before the Ended event at 26, so the finger
    // still holds the stick.
    RunTo(25);
    EXPECT_NEAR(InputManager::moveAxis().x, 1.0f, 1e-4f) << c.hand << ": the finger beside the moved ring";
    EXPECT_NEAR(InputManager::moveAxis().y, 0.0f, 1e-4f) << c.hand;
    EXPECT_EQ(InputManager::shootAxis(), glm::vec2(0.0f)) << c.hand;
    RunTo(34);
    EXPECT_EQ(CurrentScreen(*match_), Screen::Pause) << c.hand;
    // A case needs its own scene because the preferences file is handed over at Start. GoogleTest
    // calls TearDown once more after the body, so the fixture's TearDown has to bear a second call
    // with no Start in between.
    TearDown();
  }
}

// Keys D (Horizontal) and E held from frame 22.
constexpr const char* kHoldDAndE = R"({"events": [
    {"frame": 22, "key": "D", "down": true}, {"frame": 22, "key": "E", "down": true}]})";

// The movement ring is authored at (190, 170), 220 wide, on a canvas of scale 1. One finger lands right of
// the screen's middle and drags 50 px right: the stick on that side answers.
TEST_F(InputSceneTest, LeftHandedLayoutSwapsTheSticksAndStickSizeScalesTheRing) {
  const std::string fingerOnTheRight = R"({"events": [
    {"frame": 22, "touch": 1, "phase": "Began", "position": [1000, 300]},
    {"frame": 24, "touch": 1, "phase": "Moved", "position": [1050, 300]}]})";
  struct Case {
    const char* preferences;
    float ringX;
    float radius;
    glm::vec2 move;
    glm::vec2 shoot;
  };
  // The radius is 99 at the default size, 99 × 1.5 = 148.5 for 1.5, and 198 for 9.0, which shows
  // the cap at a factor of 2. The finger at x = 1000 is right of 640, so it drives the shooting
  // stick by default and the movement stick in the left-handed case, always as a unit vector along
  // +x.
  const Case cases[] = {
      {"{}", 190.0f, 99.0f, {0.0f, 0.0f}, {1.0f, 0.0f}},
      {R"({"LeftHanded": 1, "StickSize": 1.5})", 1280.0f - 190.0f, 148.5f, {1.0f, 0.0f}, {0.0f, 0.0f}},
      {R"({"LeftHanded": 2, "StickSize": 9.0})",
       190.0f,
       198.0f,
       {0.0f, 0.0f},
       {1.0f, 0.0f}},  // 2 is not 1; size capped
  };
  for (const Case& c : cases) {
    Start(fingerOnTheRight, {{"preferences.json", c.preferences}});
    EXPECT_NEAR(MoveStick().ringPosition().x, c.ringX, 0.01f) << c.preferences;
    EXPECT_NEAR(MoveStick().radius(), c.radius, 0.01f) << c.preferences;
    RunTo(26);
    EXPECT_EQ(InputManager::moveAxis(), c.move) << c.preferences;
    EXPECT_EQ(InputManager::shootAxis(), c.shoot) << c.preferences;
    TearDown();
  }
}

// Neither run is enough alone. With D and E both held, the first would read (1, 0) under the old
// keys as well; the second holds D without E and reads no horizontal push, so the first result
// must come from E. W in the second run shows that an axis the file doesn't name keeps its keys.
TEST_F(InputSceneTest, ABindingsFileReplacesTheNamedAxisOnly) {
  Start(kHoldDAndE,
        {{"controls.json", R"({"axes": [{"name": "Horizontal", "negative": "Q", "positive": "E"}]})"}});
  RunTo(25);
  EXPECT_EQ(InputManager::moveAxis(), glm::vec2(1.0f, 0.0f)) << "E now moves right";
  TearDown();
  Start(R"({"events": [{"frame": 22, "key": "D", "down": true}, {"frame": 22, "key": "W", "down": true}]})",
        {{"controls.json", R"({"axes": [{"name": "Horizontal", "negative": "Q", "positive": "E"}]})"}});
  RunTo(25);
  EXPECT_EQ(InputManager::moveAxis(), glm::vec2(0.0f, 1.0f)) << "D no longer moves; Vertical keeps its keys";
}

TEST_F(InputSceneTest, ABadBindingsFileKeepsTheAuthoredKeysAndLogsOneLineNamingIt) {
  // Well-formed JSON with an empty axis list: 65536 spaces plus 12 other characters, 65548 bytes.
  // Only its size can be the reason for refusing it.
  const std::string oversized = R"({"axes": [)" + std::string(64 * 1024, ' ') + "]}";
  const std::map<std::string, std::string> badFiles = {
      {"not JSON", "{\"axes\": [ {"},
      {"unknown key", R"({"axes": [{"name": "Horizontal", "negative": "Banana", "positive": "E"}]})"},
      {"axes not a list", R"({"axes": 5})"},
      {"oversized", oversized},
  };
  for (const auto& [label, contents] : badFiles) {
    // Created before Start so that it sees the messages logged while the bindings load, and inside
    // the loop so that the counts cover one case only.
    const Engine::Testing::LogCapture capture;
    Start(kHoldDAndE, {{"controls.json", contents}});
    RunTo(25);
    EXPECT_EQ(InputManager::moveAxis(), glm::vec2(1.0f, 0.0f)) << label << ": D still moves right";
    const auto lines = capture.lines();
    // The counts below mean something only if no line was dropped, so a capture that has reached
    // 64 lines ends the test.
    ASSERT_LT(lines.size(), 64u) << "the capture kept every line";
    const auto naming = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("controls.json") != std::string::npos;
    });
    EXPECT_EQ(naming, 1) << label;
    // A refused file must not also be reported as one the bindings were read from.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.find("read from") != std::string::npos; }),
        0)
        << label;
    TearDown();
  }
}

TEST_F(InputSceneTest, GameOverSwitchesHeldKeysOffAndRetryBringsThemBack) {
  // Neither key is ever released in the script, so the axes can only drop to zero because input is
  // switched off, and they must come back after the respawn without a new key press.
  Start(R"({"events": [{"frame": 22, "key": "D", "down": true}, {"frame": 22, "key": "L", "down": true}]})");
  RunTo(25);
  ASSERT_EQ(InputManager::moveAxis(), glm::vec2(1.0f, 0.0f));
  ASSERT_EQ(InputManager::shootAxis(), glm::vec2(1.0f, 0.0f));
  Game::Entities::Player* local = match_->localPlayer();
  // Ends any invincibility first, as the damage has to land; ten times the maximum health is then
  // certain to be enough.
  local->SetInvincible(0.0f);
  local->TakeDamages(local->maxHealth() * 10);
  // Counted from the current frame, since nothing in the script marks the death. Two frames let
  // the game over reach the input manager.
  RunTo(Engine::Time::frameCount() + 2);
  EXPECT_FALSE(InputManager::isActive());
  EXPECT_EQ(InputManager::moveAxis(), glm::vec2(0.0f));
  EXPECT_EQ(InputManager::shootAxis(), glm::vec2(0.0f));
  match_->Respawn();
  RunTo(Engine::Time::frameCount() + 2);
  EXPECT_TRUE(InputManager::isActive());
  EXPECT_EQ(InputManager::moveAxis(), glm::vec2(1.0f, 0.0f));
  EXPECT_EQ(InputManager::shootAxis(), glm::vec2(1.0f, 0.0f));
}

// A floating stick hides ring and knob together when the finger lifts, and one that was shown when input
// went off (pause, game over) shows again when it comes back on.
TEST_F(InputSceneTest, TheFloatingMoveStickHidesWholeOnReleaseAndComesBackAfterAPauseOrRetry) {
  Start(R"({"events": [{"frame": 40, "touch": 1, "phase": "Began", "position": [300, 300]},
                       {"frame": 42, "touch": 1, "phase": "Ended", "position": [300, 300]}]})");
  const Game::Input::MoveJoystick& stick = MoveStick();
  // Ring first, knob second, compared separately so that a stick with only one of them visible
  // fails. activeInHierarchy also turns false when a parent is switched off.
  const auto shown = [&stick] {
    return std::pair{stick.m_stickArea->gameObject().activeInHierarchy(),
                     stick.m_stickHandler->gameObject().activeInHierarchy()};
  };
  ASSERT_EQ(shown(), std::pair(true, true));
  // The pause and the retry together use up six frames and have to be finished before frame 40,
  // when the scripted finger lands.
  match_->PauseGame();
  RunTo(Engine::Time::frameCount() + 1);
  match_->ResumeGame();
  RunTo(Engine::Time::frameCount() + 1);
  EXPECT_EQ(shown(), std::pair(true, true)) << "after a pause";
  Game::Entities::Player* local = match_->localPlayer();
  local->SetInvincible(0.0f);
  local->TakeDamages(local->maxHealth() * 10);
  RunTo(Engine::Time::frameCount() + 2);
  match_->Respawn();
  RunTo(Engine::Time::frameCount() + 2);
  EXPECT_EQ(shown(), std::pair(true, true)) << "after a retry";
  // Frame 41 is between the press at 40 and the release at 42; frame 43 is the first check after
  // the release.
  RunTo(41);
  EXPECT_EQ(shown(), std::pair(true, true)) << "under the finger";
  RunTo(43);
  EXPECT_EQ(shown(), std::pair(false, false)) << "the knob goes with the ring";
}

// Devices never fight: a key hides both sticks' rings and knobs while it still pushes the stick; the
// first touch brings back what was shown, floating or fixed.
TEST_F(InputSceneTest, TheKeyboardHidesTheSticksAndTheFirstTouchBringsThemBack) {
  // The touch lands on the right half only, yet both sticks are expected back at frame 41. The key
  // is up again from frame 34, well before that touch.
  const char* script = R"({"events": [{"frame": 30, "key": "D", "down": true},
                                      {"frame": 34, "key": "D", "down": false},
                                      {"frame": 40, "touch": 1, "phase": "Began", "position": [1000, 300]}]})";
  for (const char* preferences : {"{}", R"({"49saew8806gymg0032oxerr": 1})"}) {
    SCOPED_TRACE(preferences);
    Start(script, {{"preferences.json", preferences}});
    auto* touch = dynamic_cast<Game::Input::TouchInputController*>(InputManager::singleton()->inputSystem());
    const auto shown = [touch] {
      const auto ringAndKnob = [](const Game::Input::VirtualJoystick& stick) {
        return stick.m_stickArea->gameObject().activeInHierarchy() &&
               stick.m_stickHandler->gameObject().activeInHierarchy();
      };
      return std::pair{ringAndKnob(*touch->m_moveStick), ringAndKnob(*touch->m_shootStick)};
    };
    RunTo(29);
    EXPECT_EQ(shown(), std::pair(true, true)) << "before any input";
    RunTo(32);
    EXPECT_EQ(shown(), std::pair(false, false)) << "while the keyboard is used";
    EXPECT_EQ(InputManager::moveAxis(), glm::vec2(1.0f, 0.0f)) << "the key still pushes the hidden stick";
    RunTo(41);
    EXPECT_EQ(shown(), std::pair(true, true)) << "at the first touch";
    TearDown();
  }
}

// The pause button sits at the HUD's right end, (1216, 684) on the 1280x720 screen.
TEST_F(InputSceneTest, AClickOnThePauseButtonPausesWithoutFiring) {
  // The button is held from frame 31 to 34, so frame 33 sees the press while it lasts, when a shot
  // aimed from the screen's centre would give a non-zero axis. The pause is checked after the
  // release. The second press at frame 41 comes after ResumeGame and away from the button.
  Start(R"({"events": [{"frame": 30, "mouse": [1216, 684]}, {"frame": 31, "key": "Mouse0", "down": true},
                       {"frame": 34, "key": "Mouse0", "down": false},
                       {"frame": 40, "mouse": [900, 300]}, {"frame": 41, "key": "Mouse0", "down": true}]})");
  RunTo(33);
  EXPECT_EQ(InputManager::shootAxis(), glm::vec2(0.0f)) << "the press is the button's";
  RunTo(35);
  EXPECT_EQ(CurrentScreen(*match_), Screen::Pause);
  match_->ResumeGame();
  RunTo(42);
  EXPECT_NE(InputManager::shootAxis(), glm::vec2(0.0f)) << "a click elsewhere still fires";
}

// Return (a pad's A alike) presses the control selected when a panel opens: its first one.
TEST_F(InputSceneTest, ReturnPressesTheFirstControlOfAPanelThatOpens) {
  // The release at frame 31 makes the press at frame 50 a new one, meant for the result panel.
  Start(
      R"({"events": [{"frame": 30, "key": "Return", "down": true}, {"frame": 31, "key": "Return", "down": false},
                       {"frame": 50, "key": "Return", "down": true}]})");
  // Has to come before frame 30, so that the panel is open and its first control selected when
  // Return goes down.
  match_->PauseGame();
  RunTo(32);
  EXPECT_EQ(CurrentScreen(*match_), Screen::HUD) << "Resume was selected and pressed";
  EXPECT_TRUE(InputManager::isActive());
  // Giving up shows the result panel at once, with the player dead; no frame is run before the
  // checks. The press at frame 50 then finds Retry selected.
  match_->GiveUp();
  ASSERT_EQ(CurrentScreen(*match_), Screen::Result);
  EXPECT_FALSE(match_->localPlayer()->isAlive());
  RunTo(52);
  EXPECT_TRUE(match_->localPlayer()->isAlive()) << "Retry was selected and pressed";
  EXPECT_EQ(CurrentScreen(*match_), Screen::HUD);
}

}  // namespace
