// What the bots' minds cost the real match: the "Normal" scene, headless, each frame run by the application
// as in a game (fixed steps with physics and contacts, behaviours and routines, animation, drawing). Two
// arenas at the same density: ArenaA with 15 bots, and the benchmarks' larger arena (ArenaA's layout 2 x 2,
// written by the build, with four times the chests, boxes and spawners) with 60. Everyone is invincible, so
// nobody leaves; the spawners are replaced by real bugs with endless health at the same density, so the
// bots have bugs, boxes, pickups, chests and each other to choose from.
// In each arena the bots' minds take turns running and paused (controller off, axes let go: the bots stand
// still and hold fire), a few rounds, the order reversed every round. A bot's cost is the game thread's CPU
// time per frame the running minds add over the paused ones, divided by the bots: what a bot's decisions
// and what they set going (walking, shooting) cost. The arenas are measured A, large, large, A, so a machine
// that gets busier or quieter weighs on both alike. Counters `per_bot_us_15`, `per_bot_us_60` and `ratio`,
// the per-bot cost at 60 over the one at 15 (target 1.5 or less: no bot looks through the whole arena).
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

#include "bench/InvincibleMatch.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/components/controllers/BotPlayerController.h"

namespace {

using Game::Entities::Player;
using Game::Entities::Components::Controllers::BotPlayerController;

constexpr int kRounds = 3;
constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 150;
// Bugs per bot: about what ArenaA's spawners keep up in a match.
constexpr std::size_t kBotsPerBug = 2;

class BotMatch : public Bench::InvincibleMatch {
 public:
  BotMatch(const std::string& arenaScene, std::size_t bots)
      : InvincibleMatch("quillmoor-bots-bench-", arenaScene) {
    if (!ok()) return;
    if (Bots() < bots) SpawnBots(bots - Bots());
    Frame();
    bugs().Resize(bots / kBotsPerBug);
    // Past every bot's activation delay, so all of them play from the first measured frame.
    const float activation = Game::GameManager::config().bots.activationTime;
    const auto settle = static_cast<int>(activation * 60.0f) + kWarmUpFrames;
    for (int i = 0; i < settle; ++i) Frame();
  }

  [[nodiscard]] std::size_t Bots() const {
    std::size_t count = 0;
    for (const Player* fighter : match().players()) count += fighter->isBot() ? 1 : 0;
    return count;
  }

  void SetMindsRunning(bool running) {
    for (Player* fighter : match().players()) {
      auto* mind = fighter->gameObject().GetComponent<BotPlayerController>();
      if (!mind) continue;
      mind->setEnabled(running);
      if (running) continue;
      mind->SetMoveAxis({0.0f, 0.0f});
      mind->SetShootAxis({0.0f, 0.0f});
      if (fighter->isMoving()) fighter->ReleaseMove();
      if (fighter->isShooting()) fighter->ReleaseShoot();
    }
    for (int i = 0; i < kWarmUpFrames; ++i) Frame();
  }
};

struct Arena {
  const char* scene;
  std::size_t bots;
  // Game-thread seconds and frames with the minds paused [0] and running [1].
  std::array<double, 2> seconds{};
  std::array<int, 2> frames{};
  std::size_t measuredBots = 0;

  [[nodiscard]] double FrameUs(int running) const { return seconds[running] / frames[running] * 1e6; }
  [[nodiscard]] double PerBotUs() const {
    return (FrameUs(1) - FrameUs(0)) / static_cast<double>(measuredBots);
  }
};

// One fresh match in the arena, its minds' turns measured; false when the match did not run.
bool MeasureArena(Arena& arena) {
  BotMatch match(arena.scene, arena.bots);
  if (!match.ok()) return false;
  arena.measuredBots = match.Bots();
  for (int round = 0; round < kRounds; ++round) {
    for (int turn = 0; turn < 2; ++turn) {
      const int running = round % 2 == 0 ? turn : 1 - turn;
      match.SetMindsRunning(running == 1);
      arena.seconds[running] += match.Measure(kMeasuredFrames);
      arena.frames[running] += kMeasuredFrames;
    }
  }
  return match.ok();
}

void BM_BotDecisions(benchmark::State& state) {
  Arena small{"ArenaA", 15};
  Arena large{"BenchArena", 60};
  bool ok = true;
  for (auto _ : state)
    for (Arena* arena : {&small, &large, &large, &small}) ok = MeasureArena(*arena) && ok;
  if (!ok) {
    state.SkipWithError("a match did not start or a frame failed");
    return;
  }
  state.counters["frame_us_15_paused"] = small.FrameUs(0);
  state.counters["frame_us_15"] = small.FrameUs(1);
  state.counters["frame_us_60_paused"] = large.FrameUs(0);
  state.counters["frame_us_60"] = large.FrameUs(1);
  state.counters["per_bot_us_15"] = small.PerBotUs();
  state.counters["per_bot_us_60"] = large.PerBotUs();
  state.counters["ratio"] = large.PerBotUs() / small.PerBotUs();
  state.counters["bots_15"] = static_cast<double>(small.measuredBots);
  state.counters["bots_60"] = static_cast<double>(large.measuredBots);
}
BENCHMARK(BM_BotDecisions)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
