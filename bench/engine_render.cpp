// 2,000 sprites of 8 images in 2 materials, drawn headless, laid out two ways:
// - by kind (BM_BuildBatch, BM_DrawFrame): each image in a texture of its own and each kind of sprite with
//   its own sorting order, so sorting groups the textures (the best case for batching);
// - depth-sorted (BM_DrawDepthSorted): one sorting order, the height on screen deciding what is drawn first,
//   as an isometric world sorts, with the images packed in the renderer's atlas as sprite files are loaded.
//   Kinds interleave freely in the drawing order, so what batches is what shares atlas page and material.
// Counters: draw_calls per frame and runs (distinct material/texture runs after sorting; draw calls never
// exceed it), and the CPU cost of building the batch per sprite (items_per_second of BM_BuildBatch).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/core/EngineContext.h"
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

enum class Layout { ByKind, DepthSorted };

struct Scene {
  Engine::EngineContext context;  // first: outlives the window and the renderer
  std::unique_ptr<Engine::Window> window;
  std::unique_ptr<Engine::WorldRenderer> renderer;
  std::vector<std::shared_ptr<Engine::Material>> materials;

  explicit Scene(Layout layout) {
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
      const Engine::Image image = Engine::Image::Solid(16, 0x404040FFu + (static_cast<unsigned>(t) << 24));
      if (layout == Layout::DepthSorted) {
        const Engine::AtlasRegion region = renderer->atlas().Add(image);
        sprites.push_back(std::make_shared<Engine::Sprite>(
            region.texture, Engine::Sprite::Def{region.rect, {0.5f, 0.5f}, 32.0f}));
        continue;
      }
      sprites.push_back(std::make_shared<Engine::Sprite>(
          std::make_shared<Engine::Texture>(image),
          Engine::Sprite::Def{.rect = {0, 0, 16, 16}, .pixelsPerUnit = 32.0f}));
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
      // By kind, each kind of sprite has its own order (floor, bodies, effects...).
      if (layout == Layout::ByKind) sprite->setSortingOrder(material * kTextures + texture);
    }
  }
  ~Scene() {
    Engine::World::Get().Reset();
    renderer.reset();
    window.reset();
  }
};

// One scene at a time (one window, one renderer); benchmark functions run several times, so it is kept
// until a benchmark asks for the other layout. Built in the initializer, so it is destroyed before the
// engine's singletons that its construction created.
Scene& Shared(Layout layout) {
  static std::unique_ptr<Scene> scene = std::make_unique<Scene>(layout);
  static Layout built = layout;
  if (built != layout) {
    scene.reset();
    scene = std::make_unique<Scene>(layout);
    built = layout;
  }
  return *scene;
}

void BM_BuildBatch(benchmark::State& state) {
  Scene& scene = Shared(Layout::ByKind);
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

void DrawFrames(benchmark::State& state, Layout layout) {
  Scene& scene = Shared(layout);
  for (auto _ : state) {
    scene.renderer->Render({640, 360});
    SDL_GL_SwapWindow(scene.window->handle());
  }
  state.counters["draw_calls"] = scene.renderer->drawCalls();
  state.counters["runs"] = static_cast<double>(scene.renderer->batch().runCount());
  state.counters["sprites"] = kSprites;
}

void BM_DrawFrame(benchmark::State& state) {
  DrawFrames(state, Layout::ByKind);
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

void BM_DrawDepthSorted(benchmark::State& state) {
  DrawFrames(state, Layout::DepthSorted);
}
BENCHMARK(BM_DrawDepthSorted)->Unit(benchmark::kMillisecond);

}  // namespace
