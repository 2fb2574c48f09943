// The loop of a windowed run (no window module: nothing is drawn), out of sight and back.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Time.h"

namespace {

// Hidden or minimized, a windowed run simulates and draws nothing: its frames and its clocks stand still
// until it is back in sight.
TEST(ApplicationTest, OutOfSightNoFrameRunsAndNoTimePasses) {
  Engine::AppOptions options;
  options.startScene = "samples/Empty";
  Engine::Application application(options);
  ASSERT_TRUE(application.Startup());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(application.Step());
  const std::int64_t frames = Engine::Time::frameCount();
  const double time = Engine::Time::unscaledTime();
  application.NotifyPause(true);
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(application.Step());
  EXPECT_EQ(Engine::Time::frameCount(), frames);
  EXPECT_EQ(Engine::Time::unscaledTime(), time);
  application.NotifyPause(false);
  ASSERT_TRUE(application.Step());
  EXPECT_EQ(Engine::Time::frameCount(), frames + 1);
  EXPECT_LE(Engine::Time::unscaledTime() - time, 0.05) << "the hidden stretch is no time";
  application.Quit();
  EXPECT_FALSE(application.Step());
}

// Held at a frame, a windowed run advances one frame time per frame, however long a frame really takes, up
// to that frame; after it frames go on (drawing) with the clock standing still.
TEST(ApplicationTest, HeldAtAFrameTheClockTicksByFramesThenStandsStill) {
  Engine::AppOptions options;
  options.startScene = "samples/Empty";
  options.targetFrameRate = 50;
  options.holdAtFrame = 4;
  Engine::Application application(options);
  ASSERT_TRUE(application.Startup());
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(application.Step());
  EXPECT_DOUBLE_EQ(Engine::Time::unscaledTime(), 4 * 0.02f);
  EXPECT_NEAR(Engine::Time::fixedTime(), 4 * 0.02, 1e-5) << "one physics step per frame";
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(application.Step());
  EXPECT_EQ(Engine::Time::frameCount(), 7);
  EXPECT_DOUBLE_EQ(Engine::Time::unscaledTime(), 4 * 0.02f);
  EXPECT_NEAR(Engine::Time::fixedTime(), 4 * 0.02, 1e-5);
}

}  // namespace
