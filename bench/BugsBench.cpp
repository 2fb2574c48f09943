// What bugs cost the real match: the "Normal" scene in ArenaA, headless, each frame run by the application as
// in a game (fixed steps with physics and contacts, behaviours and routines, animation, drawing). 15
// fighters (the scene's bots topped up), all made invincible so none leaves; the scene's spawners, which cap
// at 30 bugs, are removed and real flies, spiders and wasps are placed on the waypoints instead, hunting the
// fighters with endless health so the count holds. The loads (none, 40 and 400 bugs) take turns, a few
// rounds, the order reversed every round, so a machine that gets busier or quieter weighs on each alike.
// A load's cost per bug is the game thread's CPU time per frame it adds over the arena without bugs,
// divided by its count: counters `per_bug_us_40` and `per_bug_us_400`, and `ratio`, the per-bug cost at
// 400 over the one at 40 (target 1.5 or less: no bug looks through all the others).
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "bench/InvincibleMatch.h"

namespace {

constexpr std::size_t kFighters = 15;
constexpr std::array<std::size_t, 3> kLoads{0, 40, 400};
constexpr int kRounds = 3;
constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 200;

class Hunt : public Bench::InvincibleMatch {
 public:
  Hunt() : InvincibleMatch("quillmoor-bugs-bench-") {
    if (!ok()) return;
    if (fighters() < kFighters) SpawnBots(kFighters - fighters());
    Frame();
  }

  void Fill(std::size_t count) {
    bugs().Resize(count);
    for (int i = 0; i < kWarmUpFrames; ++i) Frame();
  }
};

void BM_BugsHunting(benchmark::State& state) {
  Hunt hunt;
  if (!hunt.ok()) {
    state.SkipWithError("the Normal scene did not start");
    return;
  }
  std::array<double, kLoads.size()> seconds{};
  std::array<int, kLoads.size()> frames{};
  std::size_t fighters = 0;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      for (std::size_t turn = 0; turn < kLoads.size(); ++turn) {
        const std::size_t index = round % 2 == 0 ? turn : kLoads.size() - 1 - turn;
        hunt.Fill(kLoads[index]);
        seconds[index] += hunt.Measure(kMeasuredFrames);
        frames[index] += kMeasuredFrames;
        fighters = hunt.fighters();
      }
    }
  }
  if (!hunt.ok()) state.SkipWithError("a frame failed");
  const auto perFrame = [&](std::size_t index) { return seconds[index] / frames[index]; };
  const auto perBugUs = [&](std::size_t index) {
    return (perFrame(index) - perFrame(0)) * 1e6 / static_cast<double>(kLoads[index]);
  };
  state.counters["frame_us_0"] = perFrame(0) * 1e6;
  state.counters["frame_us_40"] = perFrame(1) * 1e6;
  state.counters["frame_us_400"] = perFrame(2) * 1e6;
  state.counters["per_bug_us_40"] = perBugUs(1);
  state.counters["per_bug_us_400"] = perBugUs(2);
  state.counters["ratio"] = perBugUs(2) / perBugUs(1);
  state.counters["fighters"] = static_cast<double>(fighters);
}
BENCHMARK(BM_BugsHunting)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
