// The touch layout: it survives a write and a new read, a bad stored element takes its default alone,
// the left hand sees the sticks mirrored (the pause button stays), and every element keeps to its area.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "game/input/TouchLayout.h"
#include "tests/engine/platform/PlatformTestSupport.h"

namespace {

using Game::Input::TouchLayout;
using Element = TouchLayout::Element;

TEST(TouchLayout, ALayoutSurvivesARestartAndForgettingItBringsTheDefaultsBack) {
  Engine::Testing::TempFolder folder;
  Engine::DataFolder data{folder.path()};
  TouchLayout chosen = TouchLayout::Defaults();
  chosen.SetShown(Element::MoveStick, {{0.3f, 0.5f}, 1.5f}, false);
  chosen.SetShown(Element::ShootStick, {{0.7f, 0.2f}, 0.75f}, false);
  chosen.SetShown(Element::PauseButton, {{0.5f, 0.9f}, 2.0f}, false);
  {
    Engine::Preferences preferences{data};
    chosen.Store(preferences);
    ASSERT_TRUE(preferences.Save());
  }
  Engine::Preferences reread{data};
  ASSERT_TRUE(reread.Load());
  EXPECT_EQ(TouchLayout::Load(reread), chosen);
  EXPECT_NE(chosen, TouchLayout::Defaults());
  TouchLayout::Forget(reread);
  EXPECT_EQ(TouchLayout::Load(reread), TouchLayout::Defaults());
}

TEST(TouchLayout, ABadStoredElementTakesItsDefaultAndTheOthersKeepTheirs) {
  Engine::Testing::TempFolder folder;
  // The move stick is good; the aim stick sits on the wrong half; the pause button's size is text.
  folder.Write("preferences.json", R"({
    "TouchLayoutMoveStickX": 0.25, "TouchLayoutMoveStickY": 0.4, "TouchLayoutMoveStickSize": 1.25,
    "TouchLayoutShootStickX": 0.2, "TouchLayoutShootStickY": 0.4, "TouchLayoutShootStickSize": 1.0,
    "TouchLayoutPauseButtonX": 0.5, "TouchLayoutPauseButtonY": 0.5, "TouchLayoutPauseButtonSize": "big"})");
  Engine::DataFolder data{folder.path()};
  Engine::Preferences preferences{data};
  ASSERT_TRUE(preferences.Load());
  const TouchLayout loaded = TouchLayout::Load(preferences);
  const TouchLayout defaults = TouchLayout::Defaults();
  EXPECT_EQ(loaded.place(Element::MoveStick), (TouchLayout::Place{{0.25f, 0.4f}, 1.25f}));
  EXPECT_EQ(loaded.place(Element::ShootStick), defaults.place(Element::ShootStick));
  EXPECT_EQ(loaded.place(Element::PauseButton), defaults.place(Element::PauseButton));

  // One missing key of three is as bad as a wrong one; sizes past the range, and whole numbers stored as
  // ints (not the floats the layout writes), too.
  const struct {
    const char* key;
    float value;
  } bad[] = {{"TouchLayoutMoveStickSize", 2.5f},
             {"TouchLayoutMoveStickSize", 0.4f},
             {"TouchLayoutMoveStickY", 0.9f}};
  for (const auto& entry : bad) {
    Engine::Preferences copy = preferences;
    copy.SetFloat(entry.key, entry.value);
    EXPECT_EQ(TouchLayout::Load(copy).place(Element::MoveStick), defaults.place(Element::MoveStick))
        << entry.key;
  }
  Engine::Preferences missing = preferences;
  missing.DeleteKey("TouchLayoutMoveStickX");
  EXPECT_EQ(TouchLayout::Load(missing).place(Element::MoveStick), defaults.place(Element::MoveStick));
  Engine::Preferences whole = preferences;
  whole.SetInt("TouchLayoutMoveStickSize", 1);
  EXPECT_EQ(TouchLayout::Load(whole).place(Element::MoveStick), defaults.place(Element::MoveStick));
}

TEST(TouchLayout, TheLeftHandSeesTheSticksMirroredAndPlacesStayInTheirAreas) {
  TouchLayout layout = TouchLayout::Defaults();
  const TouchLayout::Place move = layout.place(Element::MoveStick);
  EXPECT_FLOAT_EQ(layout.Shown(Element::MoveStick, true).centre.x, 1.0f - move.centre.x);
  EXPECT_EQ(layout.Shown(Element::MoveStick, false), move);
  EXPECT_EQ(layout.Shown(Element::PauseButton, true), layout.place(Element::PauseButton));

  // A left-handed player drags the move stick (shown on the right) to 0.8: stored right-handed at 0.2.
  layout.SetShown(Element::MoveStick, {{0.8f, 0.3f}, 1.0f}, true);
  EXPECT_NEAR(layout.place(Element::MoveStick).centre.x, 0.2f, 1e-6f);
  EXPECT_NEAR(layout.Shown(Element::MoveStick, true).centre.x, 0.8f, 1e-6f);

  const struct {
    Element element;
    TouchLayout::Place asked;
    TouchLayout::Place kept;
  } cases[] = {
      // Over the middle line, above the sticks' zone, too big.
      {Element::MoveStick, {{0.7f, 0.95f}, 3.0f}, {{0.46f, 0.8f}, 2.0f}},
      {Element::ShootStick, {{0.1f, -1.0f}, 0.1f}, {{0.54f, 0.06f}, 0.5f}},
      // Off the screen.
      {Element::PauseButton, {{1.5f, 1.2f}, 1.0f}, {{0.97f, 0.95f}, 1.0f}},
  };
  for (const auto& c : cases) {
    layout.SetShown(c.element, c.asked, false);
    const TouchLayout::Place kept = layout.place(c.element);
    EXPECT_NEAR(kept.centre.x, c.kept.centre.x, 1e-6f) << TouchLayout::NameOf(c.element);
    EXPECT_NEAR(kept.centre.y, c.kept.centre.y, 1e-6f) << TouchLayout::NameOf(c.element);
    EXPECT_FLOAT_EQ(kept.size, c.kept.size) << TouchLayout::NameOf(c.element);
  }
}

}  // namespace
