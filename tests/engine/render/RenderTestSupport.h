#pragma once
// Shared fixture of the drawing tests: a hidden offscreen window of a small fixed size, a world renderer,
// a fresh scene, and golden-image comparison with a per-channel tolerance.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/render/WorldRenderer.h"
#include "tests/support/EngineReset.h"

namespace RenderTest {

inline const std::filesystem::path kGoldenDir = std::filesystem::path(QUILLMOOR_TEST_DIR) / "golden";

class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::WindowOptions options;
    options.width = kSize;
    options.height = kSize;
    options.headless = true;
    options.resizable = false;
    options.highDpi = false;
    window = std::make_unique<Engine::Window>(options);
    TTF_Init();
    worldRenderer = std::make_unique<Engine::WorldRenderer>();
    Engine::Screen::setSize({kSize, kSize});
    Engine::World& world = Engine::World::Get();
    world.setActiveScene(&world.CreateScene("RenderTest", -1));
  }
  void TearDown() override {
    TestSupport::ResetEngine();  // the objects go while the renderer and its GL context are still there
    worldRenderer.reset();
    window.reset();
    TTF_Quit();
  }

  // A camera at the origin whose view is 8 x 8 world units (8 pixels per unit at 64 x 64).
  Engine::Camera& AddCamera(Engine::Color background = Engine::Color::Black()) {
    auto* object = Engine::GameObject::Create("Camera");
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->setOrthographicSize(4.0f);
    camera->setBackgroundColor(background);
    return *camera;
  }

  Engine::Image Draw() {
    worldRenderer->Render({kSize, kSize});
    return Engine::Screenshot::ReadPixels();
  }

  std::unique_ptr<Engine::Window> window;
  std::unique_ptr<Engine::WorldRenderer> worldRenderer;
};

// A sprite over a whole texture made from an image, nearest-filtered so pixels stay exact.
inline std::shared_ptr<Engine::Sprite> MakeSprite(const Engine::Image& image, float pixelsPerUnit,
                                                  Engine::TextureWrap wrap = Engine::TextureWrap::Clamp) {
  auto texture = std::make_shared<Engine::Texture>(image, wrap, Engine::TextureFilter::Nearest);
  return std::make_shared<Engine::Sprite>(
      texture,
      Engine::Sprite::Def{.rect = {0, 0, image.width, image.height}, .pixelsPerUnit = pixelsPerUnit});
}

inline void ExpectPixel(const Engine::Image& image, int x, int y, std::uint32_t rgb, int tolerance = 3) {
  const std::uint8_t* pixel = image.at(x, y);
  const int expected[3] = {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                           static_cast<int>(rgb & 0xFF)};
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(pixel[c], expected[c], tolerance) << "pixel (" << x << ", " << y << ") channel " << c;
}

// Compares with golden/<name>.png (every channel within `tolerance`). With QUILLMOOR_UPDATE_GOLDEN=1
// the image is written as the new golden instead; the actual image is always kept beside the build
// for inspection.
inline void ExpectMatchesGolden(const Engine::Image& actual, const std::string& name, int tolerance = 6) {
  const auto golden = kGoldenDir / (name + ".png");
  actual.SavePng(std::filesystem::temp_directory_path() / ("quillmoor_" + name + ".png"));
  if (const char* update = std::getenv("QUILLMOOR_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    actual.SavePng(golden);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(golden)) << golden << " is missing";
  const Engine::Image expected = Engine::Image::Load(golden);
  ASSERT_EQ(expected.width, actual.width);
  ASSERT_EQ(expected.height, actual.height);
  int worst = 0;
  int worstX = 0;
  int worstY = 0;
  for (int y = 0; y < actual.height; ++y)
    for (int x = 0; x < actual.width; ++x)
      for (int c = 0; c < 3; ++c) {
        const int difference = std::abs(actual.at(x, y)[c] - expected.at(x, y)[c]);
        if (difference > worst) {
          worst = difference;
          worstX = x;
          worstY = y;
        }
      }
  EXPECT_LE(worst, tolerance) << name << ": largest difference at (" << worstX << ", " << worstY << ")";
}

}  // namespace RenderTest
