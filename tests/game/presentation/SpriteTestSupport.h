#pragma once
// Shared fixture for the sprite behaviour tests: a small headless window (textures need a GL context), an
// empty scene, a camera at the origin and sprites made from plain images.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "tests/support/EngineReset.h"

namespace SpriteTest {

class SpriteFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::WindowOptions options;
    options.width = 64;
    options.height = 64;
    options.headless = true;
    options.resizable = false;
    options.highDpi = false;
    window_ = std::make_unique<Engine::Window>(options);
    Engine::Screen::setSize({64, 64});
    Engine::World& world = Engine::World::Get();
    world.setActiveScene(&world.CreateScene("SpriteTest", -1));
    camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->setOrthographicSize(4.0f);
  }
  void TearDown() override {
    TestSupport::ResetEngine();  // the objects go while the window is still open
    window_.reset();
  }

  // A sprite over a whole width × height texture, 1 pixel per unit.
  static std::shared_ptr<const Engine::Sprite> MakeSprite(int width, int height) {
    const Engine::Image image(width, height);
    auto texture = std::make_shared<Engine::Texture>(image);
    return std::make_shared<Engine::Sprite>(
        texture, Engine::Sprite::Def{.rect = {0, 0, width, height}, .pixelsPerUnit = 1.0f});
  }
  // An object with a sprite renderer, not yet awake, so a test can add and set components first.
  static Engine::GameObject* SilentSprite(const std::string& name,
                                          std::shared_ptr<const Engine::Sprite> sprite) {
    Engine::World& world = Engine::World::Get();
    Engine::GameObject* object = world.NewObject(name, *world.activeScene(), nullptr, false);
    object->AddComponent<Engine::SpriteRenderer>()->setSprite(std::move(sprite));
    return object;
  }

  Engine::Camera* camera = nullptr;

 private:
  std::unique_ptr<Engine::Window> window_;
};

}  // namespace SpriteTest
