// The options screen in a running match: each choice moves an option to its next value, which is stored
// in the preferences file at once and acts at once; the controls button opens the remapping screen, and
// back from there returns to the options.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PlayOptions.h"
#include "game/match/AGameSceneManager.h"
#include "game/ui/AUIManager.h"
#include "game/ui/ControlsPanel.h"
#include "game/ui/PlayOptionsPanel.h"
#include "game/ui/PushButton.h"
#include "tests/game/match/NormalSceneFixture.h"

namespace {

using Game::PlayOptions;
using Game::UI::PlayOptionsPanel;

std::size_t Row(const std::string& term) {
  const auto& options = PlayOptionsPanel::options();
  for (std::size_t i = 0; i < options.size(); ++i)
    if (options[i].term == term) return i;
  ADD_FAILURE() << "no option " << term;
  return 0;
}

class PlayOptionsPanelSceneTest : public MatchTest::NormalSceneFixture {};

TEST_F(PlayOptionsPanelSceneTest, EachChoiceStoresTheNextValueAndActsAtOnce) {
  Start();
  Game::UI::AUIManager& ui = *match_->UI();
  PlayOptionsPanel& panel = PlayOptionsPanel::Open(ui);
  struct Case {
    const char* term;
    int choices;
    const char* key;
    nlohmann::json stored;
  };
  const Case cases[] = {
      {"OPTION_FRAME_RATE", 1, "FrameRateCap", 30},
      {"OPTION_FRAME_RATE", 1, "FrameRateCap", 0},
      {"OPTION_FRAME_RATE", 1, "FrameRateCap", 60},
      {"OPTION_AIM_ASSIST_TOUCH", 1, "AimAssistTouch", 2},
      {"OPTION_AIM_ASSIST_TOUCH", 1, "AimAssistTouch", 0},
      {"OPTION_RUMBLE", 1, "Rumble", 0},
      // The interface size moves in tenths (negative: the smaller button) and holds at both ends.
      {"OPTION_UI_SCALE", 5, "UiScale", 1.5},
      {"OPTION_UI_SCALE", 6, "UiScale", 2.0},
      {"OPTION_UI_SCALE", -16, "UiScale", 0.5},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < c.choices; ++i) panel.Choose(Row(c.term));
    for (int i = 0; i > c.choices; --i) panel.smallerButton(Row(c.term))->onClick.Raise();
    const auto file = Engine::DataFolder::Persistent().Read("preferences.json");
    ASSERT_TRUE(file);
    EXPECT_EQ(nlohmann::json::parse(*file).value(c.key, nlohmann::json()), c.stored) << c.term;
  }
  EXPECT_EQ(Engine::UI::UiSystem::Get().screen().userScale, 0.5f) << "the interface scale acts at once";
  EXPECT_EQ(panel.smallerButton(Row("OPTION_RUMBLE")), nullptr) << "a switch has no smaller button";
  EXPECT_EQ(PlayOptions::Current().rumble, false);

  panel.controlsButton()->onClick.Raise();
  ASSERT_NE(dynamic_cast<Game::UI::ControlsPanel*>(ui.currentPanel()), nullptr);
  ui.Back();
  EXPECT_EQ(ui.currentPanel(), &panel);
}

}  // namespace
