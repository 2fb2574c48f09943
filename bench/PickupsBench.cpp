// What pickups cost a physics step: a walled arena with 15 fighters walking through 2,000 non-expiring
// pickups (the real coin and heart templates, mixed), against the same arena without pickups. Fighters take
// the coins they touch and keep touching the hearts, which stay on the floor at full health and are offered
// again every step; taken pickups are put back after each step, outside the timed part, so 2,000 lie on
// the floor at every step. The two loads take turns, block after block, so a machine that gets busier or
// quieter during the run weighs on both alike. Reported as the counter `ratio`: the step cost the pickups
// add (their share of the physics step, the trigger dispatch, collecting, their frame updates and
// animation) over the physics step of the arena with the pickups, both from the same run (target 1.5 or
// less); also the collections per step.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>
#include <vector>

#include "bench/WalkingArena.h"
#include "engine/core/Template.h"
#include "game/core/GameManager.h"
#include "game/entities/collectibles/ACollectible.h"

namespace {

using Bench::Clock;
using Bench::Seconds;
using Game::Entities::Collectibles::ACollectible;

constexpr float kHalfArena = 15.0f;
constexpr int kFighters = 15;
constexpr int kPickups = 2000;
constexpr int kWarmUpSteps = 100;
constexpr int kRounds = 10;
constexpr int kStepsPerBlock = 300;

class Field {
 public:
  Field() : arena_("pbench", kHalfArena) {
    for (int i = 0; i < kFighters; ++i) arena_.AddFighter(arena_.SomePlace(2.0f), arena_.SomePace());
    const Game::GameAssets& assets = Game::GameManager::assets();
    kinds_ = assets.collectiblesCoins;
    kinds_.push_back(assets.collectiblesHearts.front());
  }

  [[nodiscard]] Bench::WalkingArena::StepTimes Step() { return arena_.Step(); }

  // Puts back the pickups taken, so `kPickups` lie on the floor; answers how many were taken.
  int TopUp() {
    const std::size_t before = pickups_.size();
    std::erase_if(pickups_, [](const Engine::Ref<ACollectible>& pickup) { return !pickup; });
    const auto taken = static_cast<int>(before - pickups_.size());
    Engine::GameObject* container = Game::GameEntities::collectibles();
    while (pickups_.size() < static_cast<std::size_t>(kPickups)) {
      const auto& kind = kinds_[pickups_.size() % kinds_.size()];
      Engine::GameObject* object = Engine::Instantiate(kind, &container->transform(), arena_.SomePlace(0.5f));
      auto* pickup = object->GetComponent<ACollectible>();
      pickup->m_expires = false;
      pickups_.emplace_back(pickup);
    }
    return taken;
  }
  void Clear() {
    for (const auto& pickup : pickups_)
      if (pickup) Engine::Destroy(&pickup->gameObject());
    pickups_.clear();
  }

 private:
  Bench::WalkingArena arena_;
  std::vector<Engine::AssetRef<Engine::Template>> kinds_;
  std::vector<Engine::Ref<ACollectible>> pickups_;
};

void BM_PickupsStep(benchmark::State& state) {
  spdlog::set_level(spdlog::level::err);
  Field field;
  for (int i = 0; i < kWarmUpSteps; ++i) (void)field.Step();
  double bareStep = 0.0, loadedStep = 0.0, loadedPhysics = 0.0;
  long collected = 0;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      field.Clear();
      for (int i = 0; i < kWarmUpSteps; ++i) (void)field.Step();
      for (int i = 0; i < kStepsPerBlock; ++i) bareStep += field.Step().step;
      field.TopUp();
      for (int i = 0; i < kWarmUpSteps; ++i) {
        (void)field.Step();
        field.TopUp();
      }
      for (int i = 0; i < kStepsPerBlock; ++i) {
        const Bench::WalkingArena::StepTimes times = field.Step();
        loadedStep += times.step;
        loadedPhysics += times.physics;
        collected += field.TopUp();
      }
    }
  }
  constexpr double kSteps = static_cast<double>(kRounds) * kStepsPerBlock;
  bareStep /= kSteps;
  loadedStep /= kSteps;
  loadedPhysics /= kSteps;
  state.counters["ratio"] = (loadedStep - bareStep) / loadedPhysics;
  state.counters["loaded_step_us"] = loadedStep * 1e6;
  state.counters["loaded_physics_us"] = loadedPhysics * 1e6;
  state.counters["bare_step_us"] = bareStep * 1e6;
  state.counters["collected_per_step"] = static_cast<double>(collected) / kSteps;
  state.counters["pickups"] = kPickups;
}
BENCHMARK(BM_PickupsStep)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
