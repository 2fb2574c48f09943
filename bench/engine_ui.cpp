// A HUD-sized canvas of 150 widgets (10 rows of 15 in layout groups: 40 texts that change every frame,
// 20 static texts, 90 sliced and filled images), laid out and meshed every frame with the real TTF font
// (glyph atlases warm, headless GL). BM_HudFrame/0 keeps every text still, BM_HudFrame/1 changes the 40
// texts each frame. Counters: relayouts_per_frame (only the changed texts lay out again) and
// cost_vs_static (frame cost with changing texts over the same canvas with still texts, both timed in
// the same run).
#include <benchmark/benchmark.h>

#include <SDL_ttf.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TtfFont.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

constexpr int kRows = 10;
constexpr int kColumns = 15;
constexpr int kChanging = 40;

struct Hud {
  Engine::EngineContext context;  // first: outlives the window and the renderer
  std::unique_ptr<Window> window;
  std::unique_ptr<WorldRenderer> renderer;
  std::vector<Text*> changing;
  Canvas* canvas = nullptr;
  int frame = 0;

  Hud() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.headless = true;
    window = std::make_unique<Window>(options);
    TTF_Init();
    renderer = std::make_unique<WorldRenderer>();
    Screen::setSize({1280, 720});
    World::Get().setActiveScene(&World::Get().CreateScene("Bench", -1));
    UiSystem::Get().SetScreen({1280.0f, 720.0f});
    UiSystem::Get().setDefaultFont(std::make_shared<TtfFont>(renderer->fonts()));
    Build();
  }
  ~Hud() {
    World::Get().Reset();  // the objects go while the renderer is still there
    renderer.reset();
    window.reset();
    TTF_Quit();
  }

  void Build() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    canvas = root->AddComponent<Canvas>();
    auto* column = root->AddComponent<VerticalLayoutGroup>();
    column->setChildControl(true, true);
    column->setSpacing(4.0f);
    int texts = 0;
    for (int r = 0; r < kRows; ++r) {
      GameObject* row = GameObject::Create("Row", &root->transform());
      row->AddComponent<RectTransform>();
      auto* line = row->AddComponent<HorizontalLayoutGroup>();
      line->setChildControl(true, true);
      line->setSpacing(4.0f);
      for (int c = 0; c < kColumns; ++c) {
        GameObject* cell = GameObject::Create("Cell", &row->transform());
        cell->AddComponent<RectTransform>();
        if ((r * kColumns + c) % 5 < 2) {
          auto* text = cell->AddComponent<Text>();
          text->setFontSize(18.0f);
          text->setEffect(TextEffect::Outline, Color::Black(), {1.0f, 1.0f});
          text->setText("Coins 0");
          if (texts++ < kChanging) changing.push_back(text);
        } else {
          auto* image = cell->AddComponent<UI::Image>();
          image->setType(c % 2 ? ImageType::Filled : ImageType::Sliced);
          image->setFillAmount(0.6f);
        }
      }
    }
  }

  // One frame: optionally new numbers in the changing texts, then layout and meshes.
  void Frame(bool change) {
    ++frame;
    if (change)
      for (std::size_t i = 0; i < changing.size(); ++i)
        changing[i]->setText("Coins " + std::to_string(frame * 37 + static_cast<int>(i)));
    UiSystem::Get().UpdateLayouts();
    UiSystem::Get().BuildMeshes();
    benchmark::DoNotOptimize(canvas->mesh().size());
  }
};

// Frame cost with changing texts over still texts, timed in alternating frames so drift and noise
// fall on both alike.
double ChangingOverStill(Hud& hud, int pairs) {
  using Clock = std::chrono::steady_clock;
  Clock::duration changing{};
  Clock::duration still{};
  for (int i = 0; i < pairs; ++i) {
    const auto start = Clock::now();
    hud.Frame(true);
    const auto middle = Clock::now();
    hud.Frame(false);
    still += Clock::now() - middle;
    changing += middle - start;
  }
  return still.count() > 0 ? static_cast<double>(changing.count()) / static_cast<double>(still.count()) : 0.0;
}

void BM_HudFrame(benchmark::State& state) {
  const bool change = state.range(0) != 0;
  Hud hud;
  for (int i = 0; i < 3; ++i) hud.Frame(true);  // glyphs rendered, layouts warm
  int relayouts = 0;
  for (auto _ : state) {
    UiSystem::Get().ResetStats();
    hud.Frame(change);
    relayouts += UiSystem::Get().stats().textRelayouts;
  }
  state.counters["relayouts_per_frame"] =
      static_cast<double>(relayouts) / static_cast<double>(state.iterations());
  state.counters["widgets"] = kRows * kColumns;
  if (change) state.counters["cost_vs_static"] = ChangingOverStill(hud, 1000);
}
BENCHMARK(BM_HudFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
