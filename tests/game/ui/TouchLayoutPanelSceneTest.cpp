// The touch layout screen over a paused match: the mouse drags a stick and its grip, the keys move and
// resize it, and the match's stick follows once the match resumes; mirror and reset act at once and are
// stored.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/input/InputManager.h"
#include "game/input/InputSettings.h"
#include "game/input/MoveJoystick.h"
#include "game/input/TouchInputController.h"
#include "game/input/TouchLayout.h"
#include "game/ui/PushButton.h"
#include "game/ui/TouchLayoutPanel.h"
#include "game/ui/match/AGameUIManager.h"
#include "game/ui/match/PausePanel.h"
#include "tests/game/match/CurrentScreen.h"
#include "tests/game/match/NormalSceneFixture.h"

namespace MatchTest {
namespace {

using Element = Game::Input::TouchLayout::Element;
using Game::Input::TouchLayout;
using Game::UI::TouchLayoutPanel;

// Gives a key held from one frame to another, as two JSON objects to be joined with commas.
// Key(62, 82, "RightArrow") holds the arrow for 20 frames. The mouse button goes through here too,
// as "Mouse0".
std::string Key(int down, int up, const char* key) {
  return R"({"frame": )" + std::to_string(down) + R"(, "key": ")" + key + R"(", "down": true}, {"frame": )" +
         std::to_string(up) + R"(, "key": ")" + key + R"(", "down": false})";
}
// Gives one event that puts the pointer at a place and leaves the buttons alone; a drag is a
// Key("Mouse0") with Mouse events between its two frames.
std::string Mouse(int frame, int x, int y) {
  return R"({"frame": )" + std::to_string(frame) + R"(, "mouse": [)" + std::to_string(x) + ", " +
         std::to_string(y) + "]}";
}

class TouchLayoutPanelSceneTest : public NormalSceneFixture {
 protected:
  // Needs a started match. It pauses, presses the pause panel's button directly and returns the
  // screen that is then current. The check is an EXPECT because GoogleTest's fatal assertions work
  // only in functions returning void.
  TouchLayoutPanel& OpenFromThePause() {
    match_->PauseGame();
    auto* pause = match_->UI()->GetPanel<Game::UI::PausePanel>();
    pause->m_touchLayoutButton->OnClick();
    auto* panel = dynamic_cast<TouchLayoutPanel*>(match_->UI()->currentPanel());
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
};

// The movement ring starts at (190, 170) on the 1280x720 screen, 220 wide; its grip sits on its top-right
// corner.
TEST_F(TouchLayoutPanelSceneTest, DragsAndKeysMoveAndResizeAStickAndTheResumedMatchUsesIt) {
  // The events are grouped by gesture and not sorted by frame: the button's release at 39 stands
  // before the moves at 33 to 37. The first drag takes the pointer from the ring's centre (190,
  // 170) to (400, 300), so the stick's centre must end there.
  const std::string events = Mouse(30, 190, 170) + ", " + Key(31, 39, "Mouse0") + ", " + Mouse(33, 250, 200) +
                             ", " + Mouse(35, 330, 260) + ", " + Mouse(37, 400, 300) + ", " +
                             // The grip, after the move: the ring's corner (510, 410) less half the grip.
                             Mouse(45, 504, 404) + ", " + Key(46, 52, "Mouse0") + ", " + Mouse(48, 530, 430) +
                             ", " + Mouse(50, 556, 456) + ", " +
                             // Return: move; 20 frames of the right arrow; Return: resize; 20 frames of up.
                             Key(60, 61, "Return") + ", " + Key(62, 82, "RightArrow") + ", " +
                             Key(84, 85, "Return") + ", " + Key(86, 106, "UpArrow") + ", " +
                             Key(110, 111, "Escape") + ", " + Key(120, 121, "Escape") + ", " +
                             Key(130, 131, "Escape");
  Start(R"({"events": [)" + events + "]}");
  TouchLayoutPanel& panel = OpenFromThePause();
  // Reads the layout anew at each call, so every check below sees the values of its own frame.
  const auto move = [&panel] { return panel.layout().place(Element::MoveStick); };

  RunTo(41);
  // Centres are stored as fractions of the screen, so they are multiplied by its size to compare
  // pixels: 400 of 1280 is 0.3125.
  EXPECT_NEAR(move().centre.x * 1280.0f, 400.0f, 0.5f) << "the mouse dragged the stick";
  EXPECT_NEAR(move().centre.y * 720.0f, 300.0f, 0.5f);
  EXPECT_FLOAT_EQ(move().size, 1.0f);
  EXPECT_EQ(TouchLayout::Current(), panel.layout()) << "stored at the end of the drag";
  RunTo(54);
  // From the centre (400, 300) the grip was taken at (504, 404), 104 away on each axis, and left
  // at (556, 456), 156 away: 156 / 104 = 1.5.
  EXPECT_NEAR(move().size, 1.5f, 0.01f) << "the grip dragged 1.5 times as far from the centre";
  EXPECT_NEAR(move().centre.x * 1280.0f, 400.0f, 0.5f) << "resizing keeps the place";

  // Frame 83 falls after the arrow's release at 82 and before the Return at 84, so the mode is
  // still Moving. The arrow adds about 120 to the 400 of the drag; at 6 units a frame, the
  // tolerance of 8 allows for one frame more or less.
  RunTo(83);
  EXPECT_EQ(panel.mode(), TouchLayoutPanel::Mode::Moving);
  // 360 canvas units a second for a third of a second.
  EXPECT_NEAR(move().centre.x * 1280.0f, 520.0f, 8.0f) << "the right arrow moved it";
  EXPECT_NEAR(move().centre.y * 720.0f, 300.0f, 0.5f);
  RunTo(108);
  EXPECT_EQ(panel.mode(), TouchLayoutPanel::Mode::Resizing);
  // Twenty frames add 0.25 to the 1.5 left by the grip, 0.0125 a frame, so the tolerance covers a
  // frame more or less here too.
  EXPECT_NEAR(move().size, 1.75f, 0.02f) << "the up arrow grew it";
  // The three Escapes each undo one level: 110 ends the key mode, 120 leaves the screen, 130
  // resumes the match.
  RunTo(112);
  EXPECT_EQ(panel.mode(), TouchLayoutPanel::Mode::None) << "Escape finished the key move";
  EXPECT_EQ(match_->UI()->currentPanel(), &panel) << "and the screen stayed";
  // Copied, to be compared with the match's own stick after the screen has been left.
  const TouchLayout::Place chosen = move();
  EXPECT_EQ(TouchLayout::Current().place(Element::MoveStick), chosen);
  RunTo(122);
  EXPECT_EQ(CurrentScreen(*match_), Screen::Pause) << "back returns to the pause screen";
  EXPECT_FALSE(Game::Input::InputManager::isActive());
  RunTo(133);
  ASSERT_EQ(CurrentScreen(*match_), Screen::HUD);
  // The cast holds only if the match runs on the touch input system; the stick to compare with
  // belongs to that one.
  const auto* touch =
      dynamic_cast<Game::Input::TouchInputController*>(Game::Input::InputManager::singleton()->inputSystem());
  ASSERT_NE(touch, nullptr);
  EXPECT_NEAR(touch->m_moveStick->ringPosition().x, chosen.centre.x * 1280.0f, 0.01f);
  EXPECT_NEAR(touch->m_moveStick->ringPosition().y, chosen.centre.y * 720.0f, 0.01f);
  // The radius grows in proportion to the size: at 1.75 it is about 173.
  EXPECT_NEAR(touch->m_moveStick->radius(), 99.0f * chosen.size, 0.01f);
}

TEST_F(TouchLayoutPanelSceneTest, MirrorSwitchesTheHandAndResetRestoresTheDefaultPlaces) {
  Start();
  TouchLayoutPanel& panel = OpenFromThePause();
  RunTo(22);
  // Two elements leave their default places and sizes and are stored, so that the reset below has
  // something to undo in both the panel and the stored layout.
  panel.MoveTo(Element::MoveStick, {300.0f, 300.0f});
  panel.Resize(Element::PauseButton, 1.5f);
  panel.Store();
  RunTo(23);  // a layout pass places the controls
  // Both places are read before the mirroring, as the values to compare with afterwards.
  const float shownX = panel.CentreInPixels(Element::MoveStick).x;
  const float pauseX = panel.CentreInPixels(Element::PauseButton).x;

  // Mirroring reflects x about the middle of the screen: the stick at 300 has to appear at 1280 -
  // 300 = 980.
  panel.mirrorButton()->OnClick();
  RunTo(25);
  EXPECT_NEAR(shownX, 300.0f, 0.01f);
  EXPECT_TRUE(panel.leftHanded());
  EXPECT_TRUE(Game::Input::InputSettings::Current().leftHanded) << "stored at once";
  EXPECT_NEAR(panel.CentreInPixels(Element::MoveStick).x, 1280.0f - shownX, 0.01f)
      << "the stick swapped sides";
  EXPECT_NEAR(panel.CentreInPixels(Element::PauseButton).x, pauseX, 0.01f) << "the pause button stayed";

  panel.resetButton()->OnClick();
  RunTo(27);
  EXPECT_EQ(panel.layout(), TouchLayout::Defaults());
  EXPECT_EQ(TouchLayout::Current(), TouchLayout::Defaults()) << "stored at once";
  EXPECT_TRUE(panel.leftHanded()) << "the hand stays as chosen";
  // The default place is still shown mirrored, at 1280 - 190 = 1090, because the reset does not
  // touch the hand.
  EXPECT_NEAR(panel.CentreInPixels(Element::MoveStick).x, 1280.0f - 190.0f, 0.01f);
}

}  // namespace
}  // namespace MatchTest
