// 2,000 sprites across 8 textures in 2 materials, drawn headless. Counters: draw_calls per frame and
// runs (distinct material/texture runs after sorting; draw calls never exceed it), and the CPU cost of
// building the batch per sprite (items_per_second of BM_BuildBatch).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/WorldRenderer.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kTextures = 8;

struct Scene {
  std::unique_ptr<Engine::Window> window;
  std::unique_ptr<Engine::WorldRenderer> renderer;
  std::vector<std::shared_ptr<Engine::Material>> materials;

  Scene() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::WindowOptions options;
    options.width = 640;
    options.height = 360;
    options.headless = true;
    window = std::make_unique<Engine::Window>(options);
    renderer = std::make_unique<Engine::WorldRenderer>();
    Engine::Screen::setSize({640, 360});
    Engine::World& world = Engine::World::Get();
    world.setActiveScene(&world.CreateScene("Bench", -1));
    Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    materials = {std::make_shared<Engine::Material>("Sprites/Default"),
                 std::make_shared<Engine::Material>("Sprites/Extended")};
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    for (int t = 0; t < kTextures; ++t) {
      auto texture = std::make_shared<Engine::Texture>(
          Engine::Image::Solid(16, 0x404040FFu + (static_cast<unsigned>(t) << 24)));
      sprites.push_back(std::make_shared<Engine::Sprite>(texture, Engine::PixelRect{0, 0, 16, 16},
                                                         glm::vec2{0.5f, 0.5f}, 32.0f));
    }
    Engine::Random::InitState(1);
    for (int i = 0; i < kSprites; ++i) {
      auto* object = Engine::GameObject::Create("Sprite");
      object->transform().setPosition(
          {Engine::Random::Range(-8.0f, 8.0f), Engine::Random::Range(-4.5f, 4.5f)});
      auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
      const int texture = Engine::Random::Range(0, kTextures);
      const int material = Engine::Random::Range(0, 2);
      sprite->setSprite(sprites[texture]);
      sprite->setSharedMaterial(materials[material]);
      // Typical game data: each kind of sprite has its own order (floor, bodies, effects...).
      sprite->setSortingOrder(material * kTextures + texture);
    }
  }
  ~Scene() {
    Engine::World::Get().Reset();
    renderer.reset();
    window.reset();
  }
};

Scene& Shared() {
  static Scene scene;
  return scene;
}

void BM_BuildBatch(benchmark::State& state) {
  Scene& scene = Shared();
  Engine::SpriteBatch& batch = scene.renderer->batch();
  const Engine::Camera& camera = *Engine::Camera::main();
  for (auto _ : state) {
    batch.Begin(camera.viewProjection(), {640, 360});
    for (const Engine::Renderer* renderer : Engine::Renderer::enabledRenderers()) renderer->Submit(batch);
    batch.Prepare();
    benchmark::DoNotOptimize(batch.runCount());
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
  state.counters["runs"] = static_cast<double>(batch.runCount());
}
BENCHMARK(BM_BuildBatch)->Unit(benchmark::kMicrosecond);

void BM_DrawFrame(benchmark::State& state) {
  Scene& scene = Shared();
  for (auto _ : state) {
    scene.renderer->Render({640, 360});
    SDL_GL_SwapWindow(scene.window->handle());
  }
  state.counters["draw_calls"] = scene.renderer->drawCalls();
  state.counters["runs"] = static_cast<double>(scene.renderer->batch().runCount());
  state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
