// The drawing sample scene run as the game runs it: a headless application with the render module,
// screenshots every 30 frames.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/RenderModule.h"
#include "engine/render/WorldRenderer.h"

namespace {

TEST(SampleSceneTest, RendersSpritesAnimationParticlesAndTextHeadless) {
  // The process id keeps runs going on at the same time out of each other's folder. Clearing it
  // first matters because ids are reused: an old screenshot could otherwise satisfy the existence
  // checks below.
  const auto out =
      std::filesystem::temp_directory_path() / ("quillmoor_render_sample_" + std::to_string(::getpid()));
  std::filesystem::remove_all(out);
  Engine::AppOptions options;
  options.headless = true;
  // With a shot every 30 frames, 60 frames reach exactly the two files read below,
  // frame_000030.png and frame_000060.png; change these numbers and the names together.
  options.frames = 60;
  options.seed = 7;
  options.startScene = "samples/RenderSample";
  options.screenshotDir = out.string();
  options.screenshotEvery = 30;
  options.windowWidth = 640;
  options.windowHeight = 360;
  Engine::Application application(options);
  auto& render = application.AddModule<Engine::RenderModule>();
  ASSERT_TRUE(application.Startup());
  while (application.Step()) {
    if (Engine::Time::frameCount() == 2) {
      ASSERT_NE(Engine::World::Get().Find("Hero"), nullptr) << "the sample scene did not load";
    }
  }
  // Read before Shutdown, while the module behind this reference is still running.
  EXPECT_LE(render.renderer().drawCalls(), 12);  // ~80 sprites in few runs: atlas and layer batching
  application.Shutdown();
  for (const char* name : {"frame_000030.png", "frame_000060.png"}) {
    const auto file = out / name;
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const Engine::Image shot = Engine::Image::Load(file);
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 360);
    // Every second pixel both ways gives 320 x 180 = 57600 samples, so a magenta patch of at least
    // 2 x 2 pixels is bound to be hit.
    int magenta = 0;
    for (int y = 0; y < shot.height; y += 2)
      for (int x = 0; x < shot.width; x += 2) {
        const std::uint8_t* p = shot.at(x, y);
        magenta += p[0] > 240 && p[1] < 16 && p[2] > 240 ? 1 : 0;
      }
    EXPECT_EQ(magenta, 0) << "a placeholder is drawn in " << name;
  }
  const Engine::Image first = Engine::Image::Load(out / "frame_000030.png");
  const Engine::Image second = Engine::Image::Load(out / "frame_000060.png");
  EXPECT_NE(first.pixels, second.pixels);  // animation and particles move
  // A failed ASSERT returns before this line, which leaves the screenshots on disk to look at.
  std::filesystem::remove_all(out);
}

}  // namespace
