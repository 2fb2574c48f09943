// Engine core figures: Update dispatch against a plain virtual loop (ratio), heap allocations in a
// steady frame of the bare loop (no modules: behaviours and routines only; the real match's figure is
// match_frame's allocs_per_frame), and the cost of instantiating and destroying templated objects.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"

namespace {

// Runs three benchmarks, each with its own Harness: a headless application over a throwaway assets
// folder holding an empty scene and one small template. UpdateDispatch times the world's Update
// pass over 10,000 tickers against a plain loop over the same objects. SteadyFrameAllocations
// reads the calling thread's allocation counter around whole frames, and InstantiateAndDestroy
// creates, destroys and steps in bulk. The harness must outlive the use of the raw pointers its
// Spawn hands out.
constexpr int kBehaviours = 10'000;

class Ticker : public Engine::Behaviour {
 public:
  int m_ticks = 0;
  static void Describe(Engine::TypeBuilder<Ticker>& type) { type.field("m_ticks", &Ticker::m_ticks); }
  // DoNotOptimize keeps the increment from being removed, so both ways of calling Update do the
  // same small work.
  void Update() override { benchmark::DoNotOptimize(++m_ticks); }
};
ENGINE_REGISTER_TYPE(Ticker, Engine::Behaviour);

// The baseline: the same objects' Update called through a plain loop of virtual calls.
void PlainLoop(const std::vector<Engine::Behaviour*>& behaviours) {
  for (Engine::Behaviour* behaviour : behaviours) behaviour->Update();
}

// Only one may be alive at a time in a process: a second would use the same folder, and the first
// to go would delete it.
struct Harness {
  // One folder per process: several checkouts may run this benchmark at once.
  std::filesystem::path assets =
      std::filesystem::temp_directory_path() / ("quillmoor-bench-core-" + std::to_string(::getpid()));
  std::unique_ptr<Engine::Application> application;

  Harness() {
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::create_directories(assets / "templates");
    std::ofstream(assets / "scenes/build.json") << R"(["Bench"])";
    std::ofstream(assets / "scenes/Bench.json") << R"({"objects": []})";
    std::ofstream(assets / "templates/Small.json")
        << R"({"objects": [{"id": 1, "name": "Small", "components": [{"type": "Ticker", "fields": {"m_ticks": 1}}]},
                           {"id": 2, "name": "Part", "parent": 1, "position": [0.5, 0]}]})";
    Engine::AppOptions options;
    options.headless = true;
    options.assetsDir = assets.string();
    application = std::make_unique<Engine::Application>(options);
    application->Startup();
    application->Step();
  }
  ~Harness() {
    // Released by hand because members are destroyed only after this body, and the folder has to
    // outlast the application.
    application.reset();
    std::filesystem::remove_all(assets);
  }
  std::vector<Engine::Behaviour*> Spawn(int count) {
    std::vector<Engine::Behaviour*> spawned;
    for (int i = 0; i < count; ++i)
      spawned.push_back(Engine::GameObject::Create("t")->AddComponent<Ticker>());
    application->Step();  // Start runs
    return spawned;
  }
};

void UpdateDispatch(benchmark::State& state) {
  Harness harness;
  const auto behaviours = harness.Spawn(kBehaviours);
  Engine::World& world = Engine::World::Get();
  for (auto _ : state) world.RunUpdate();
  const auto iterations = static_cast<long long>(state.iterations());

  // Both bodies run as often as the benchmark loop did, so dividing the two times gives the cost
  // ratio of one pass.
  auto time = [&](auto&& body) {
    const auto start = std::chrono::steady_clock::now();
    for (long long i = 0; i < iterations; ++i) body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const double dispatch = time([&] { world.RunUpdate(); });
  const double plain = time([&] { PlainLoop(behaviours); });
  state.counters["ratio"] = dispatch / plain;
  // Seconds to nanoseconds, over passes times objects: 0.5 s for 1,000 passes is 0.5e9 /
  // 10,000,000 = 50 ns.
  state.counters["ns_per_behaviour"] = dispatch * 1e9 / static_cast<double>(iterations * kBehaviours);
}
BENCHMARK(UpdateDispatch)->Unit(benchmark::kMicrosecond);

// Loops without end and keeps a reference to wait across its suspensions, so the caller's object
// must outlive it. That is why kHalfSecond is static.
Engine::Routine Waiting(const Engine::Wait::Seconds& wait) {
  for (;;) co_await wait;
}

void SteadyFrameAllocations(benchmark::State& state) {
  Harness harness;
  const auto behaviours = harness.Spawn(kBehaviours);
  static const Engine::Wait::Seconds kHalfSecond(0.5f);
  for (int i = 0; i < 100; ++i) behaviours[static_cast<std::size_t>(i)]->StartRoutine(Waiting(kHalfSecond));
  for (int i = 0; i < 10; ++i) harness.application->Step();  // warm up
  // Read after the warm-up, so allocations made in the first frames are left out.
  const long long before = Bench::threadAllocationCount;
  long long frames = 0;
  for (auto _ : state) {
    harness.application->Step();
    ++frames;
  }
  state.counters["bare_loop_allocs_per_frame"] =
      static_cast<double>(Bench::threadAllocationCount - before) / static_cast<double>(frames);
}
BENCHMARK(SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

void InstantiateAndDestroy(benchmark::State& state) {
  Harness harness;
  auto original = Engine::AssetDatabase::Get().Load<Engine::Template>("templates/Small.json");
  constexpr int kPerFrame = 1000;
  std::vector<Engine::GameObject*> made;
  // Together with clear, which keeps the capacity, this leaves no vector growth in the timed loop.
  made.reserve(kPerFrame);
  for (auto _ : state) {
    made.clear();
    for (int i = 0; i < kPerFrame; ++i) made.push_back(Engine::Instantiate(*original, nullptr, {1.0f, 2.0f}));
    for (Engine::GameObject* object : made) Engine::Destroy(object);
    // Destroyed objects go at the end of the frame, so the removal is paid here, and made holds
    // dangling pointers until the next clear.
    harness.application->Step();
  }
  state.SetItemsProcessed(state.iterations() * kPerFrame);
}
BENCHMARK(InstantiateAndDestroy)->Unit(benchmark::kMillisecond);

}  // namespace
