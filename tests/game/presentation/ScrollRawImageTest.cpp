/*
 * Sets the game clock by hand, calls the scroller's Update directly and reads back the image's UV
 * rectangle, whose position must depend on the time alone.
 */
#include <gtest/gtest.h>

#include "SpriteTestSupport.h"
#include "engine/core/Time.h"
#include "game/presentation/ScrollRawImage.h"

namespace {

using Engine::UI::RawImage;
using Game::Misc::ScrollRawImage;

class ScrollRawImageTest : public SpriteTest::SpriteFixture {
 protected:
  void TearDown() override {
    // The test writes to the shared clock, which would otherwise carry its last time, 600, into
    // later tests.
    Engine::Time::Reset();
    SpriteFixture::TearDown();
  }
  // A raw image showing `rect`, scrolled at `speed` by a behaviour on another object.
  ScrollRawImage& Scrolled(Engine::UI::UvRect rect, glm::vec2 speed) {
    Engine::World& world = Engine::World::Get();
    Engine::GameObject* picture = world.NewObject("Background", *world.activeScene(), nullptr, false);
    image = picture->AddComponent<RawImage>();
    image->setUvRect(rect);
    Engine::GameObject* driver = world.NewObject("Scroller", *world.activeScene(), nullptr, false);
    auto* scroll = driver->AddComponent<ScrollRawImage>();
    scroll->_img = image;
    scroll->_scrollSpeed = speed;
    // Constructed only after the image and speed are set, so the behaviour never starts without
    // them.
    world.Construct({picture, driver});
    return *scroll;
  }
  RawImage* image = nullptr;
};

TEST_F(ScrollRawImageTest, ThePositionIsTheSpeedTimesTheGameTimeAndTheSizeStays) {
  ScrollRawImage& scroll = Scrolled({0.25f, 0.5f, 3.75f, 1.25f}, {0.1f, -0.2f});
  const struct {
    double time;
    float x, y;
  } cases[] = {{0.0, 0.0f, 0.0f}, {10.0, 1.0f, -2.0f}, {2.5, 0.25f, -0.5f}, {600.0, 60.0f, -120.0f}};
  // Time also runs backwards, from 10 to 2.5, which a per-frame sum would fail: 0.1 * 2.5 gives
  // 0.25, with the rectangle's initial x of 0.25 not added.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    Engine::Time::state().time = c.time;
    scroll.Update();
    EXPECT_FLOAT_EQ(image->uvRect().x, c.x);
    EXPECT_FLOAT_EQ(image->uvRect().y, c.y);
    EXPECT_FLOAT_EQ(image->uvRect().width, 3.75f);
    EXPECT_FLOAT_EQ(image->uvRect().height, 1.25f);
  }
}

}  // namespace
