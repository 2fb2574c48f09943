// Camera conversions: world and screen points round-trip for several screen shapes and camera places.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

struct ScreenCase {
  glm::ivec2 size;
  glm::vec2 cameraPosition;
  float orthographicSize;
};

class CameraConversions : public ::testing::TestWithParam<ScreenCase> {};

// At 1280 x 720 with size 5, the 720 pixels of height cover 10 world units, 72 pixels each. The
// camera's own position lands on (640, 360), and a point 2.25 units below it lands on y = 198.
TEST_P(CameraConversions, WorldAndScreenRoundTripAndTheCentreMapsToTheMiddle) {
  const ScreenCase& c = GetParam();
  // The screen size is shared state that the camera is not handed directly, so it is set before
  // any conversion.
  Engine::Screen::setSize(c.size);
  Engine::GameObject* object = Engine::GameObject::Create("Camera");
  object->transform().setPosition(c.cameraPosition);
  auto* camera = object->AddComponent<Engine::Camera>();
  camera->setOrthographicSize(c.orthographicSize);

  const glm::vec2 middle = camera->WorldToScreenPoint(c.cameraPosition);
  EXPECT_NEAR(middle.x, c.size.x / 2.0f, 1e-3f);
  EXPECT_NEAR(middle.y, c.size.y / 2.0f, 1e-3f);
  // The top edge of the screen is orthographicSize above the camera.
  const glm::vec2 top = camera->ScreenToWorldPoint({c.size.x / 2.0f, static_cast<float>(c.size.y)});
  // Screen y grows upwards, so y = size.y is the top edge: world y = 5 in the first case.
  EXPECT_NEAR(top.y, c.cameraPosition.y + c.orthographicSize, 1e-3f);

  // The point (-40, 17) is above or below the view in all four cases, so the conversions must not
  // clamp to the screen.
  for (const glm::vec2 world : {glm::vec2{0, 0}, glm::vec2{3.5f, -2.25f}, glm::vec2{-40, 17}}) {
    const glm::vec2 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraConversions,
                         ::testing::Values(ScreenCase{{1280, 720}, {0, 0}, 5.0f},     // landscape phone
                                           ScreenCase{{720, 1280}, {10, -4}, 7.5f},   // portrait phone
                                           ScreenCase{{1024, 768}, {-3, 2}, 4.0f},    // 4:3 tablet
                                           ScreenCase{{3440, 1440}, {100, 50}, 6.0f}  // ultrawide
                                           ));

}  // namespace
