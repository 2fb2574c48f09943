// Play options: every option survives a write to disk and a new read; a bad stored value gives that one
// option its default and leaves the others as stored.
#include <fstream>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "game/core/PlayOptions.h"
#include "tests/game/core/GameCoreTestSupport.h"

namespace GameCoreTest {
namespace {

using Game::PlayOptions;

TEST(PlayOptions, EveryOptionSurvivesARestart) {
  TempFolder folder;
  Engine::DataFolder data{folder.path()};
  PlayOptions chosen;
  chosen.aimAssistTouch = PlayOptions::AimAssistStrength::Medium;
  chosen.aimAssistController = PlayOptions::AimAssistStrength::Low;
  chosen.frameRateCap = PlayOptions::FrameRateCap::Thirty;
  chosen.screenShake = false;
  chosen.hitFlash = false;
  chosen.hitMarker = false;
  chosen.reducedMotion = true;
  chosen.uiScale = 1.75f;
  chosen.highContrastHud = true;
  chosen.rumble = false;
  ASSERT_NE(chosen, PlayOptions{});
  {
    Engine::Preferences preferences{data};
    chosen.Store(preferences);
    ASSERT_TRUE(preferences.Save());
  }
  Engine::Preferences reread{data};
  ASSERT_TRUE(reread.Load());
  EXPECT_EQ(PlayOptions::Load(reread), chosen);
  // Uncapped is a value of its own, not a fallback.
  chosen.frameRateCap = PlayOptions::FrameRateCap::Uncapped;
  chosen.Store(reread);
  EXPECT_EQ(PlayOptions::Load(reread).frameRateCap, PlayOptions::FrameRateCap::Uncapped);
}

TEST(PlayOptions, BadStoredValuesFallBackOneByOne) {
  TempFolder folder;
  std::ofstream(folder.path() / "preferences.json") << R"({
    "AimAssistTouch": 7, "AimAssistController": -1, "FrameRateCap": 45, "ScreenShake": 2,
    "HitFlash": "off", "HitMarker": -3, "ReducedMotion": 1, "UiScale": 9.5, "HighContrastHud": 0.5, "Rumble": 0})";
  Engine::DataFolder data{folder.path()};
  Engine::Preferences preferences{data};
  ASSERT_TRUE(preferences.Load());
  PlayOptions expected;  // the defaults, but for the two good values
  expected.reducedMotion = true;
  expected.rumble = false;
  EXPECT_EQ(PlayOptions::Load(preferences), expected);

  Engine::Preferences empty{data, "none.json"};
  EXPECT_EQ(PlayOptions::Load(empty), PlayOptions{});
  EXPECT_EQ(PlayOptions{}.aimAssistTouch, PlayOptions::AimAssistStrength::Low);
  EXPECT_EQ(PlayOptions{}.aimAssistController, PlayOptions::AimAssistStrength::Off);
  // A scale at the edges is kept; past them it is not.
  for (const float scale : {0.5f, 2.0f}) {
    preferences.SetFloat(PlayOptions::kUiScaleKey, scale);
    EXPECT_EQ(PlayOptions::Load(preferences).uiScale, scale);
  }
  preferences.SetFloat(PlayOptions::kUiScaleKey, 0.49f);
  EXPECT_EQ(PlayOptions::Load(preferences).uiScale, 1.0f);
}

}  // namespace
}  // namespace GameCoreTest
