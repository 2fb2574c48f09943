// What a whole match frame costs: the real "Normal" scene in ArenaA, headless, each frame run by the
// application as in a game (fixed steps with physics, behaviours and routines, animation, drawing the world
// and the HUD to the offscreen target).
//
// BM_MatchFrame: at a typical load (the scene's own 10 bots and the local fighter, 40 bugs, 100 pickups, 200
// projectiles), at ten times and at twenty times it, in the same arena. The loads take turns (a few rounds,
// the order reversed every round) so a machine that gets busier or quieter during the run weighs on every
// load alike. Bugs are the real flies, spiders and wasps placed on the waypoints (the scene's spawners are
// removed, so the load alone sets their count), hunting the fighters; pickups are the real coin, heart and
// weapon pickups of the catalogue, mixed, made not to expire, projectiles the plain bullet template fired by
// the fighters. Every fighter is made invincible and bugs have endless health so the counts stay put;
// collected pickups and ended projectiles are replaced inside the timed part, as weapons would fire them.
// Counters per load: wall milliseconds per frame (`*_ms`), the game thread's CPU milliseconds per frame
// (`*_cpu_ms`) and draw calls per frame (`*_draw_calls`); `ratio` is the ten-times wall frame over the
// typical one (target 12 or less), `scaling_20x` the twenty-times game-thread cost over the typical one
// (target 22 or less).
//
// BM_TemplateCopy: one copy of the bullet and of the fighter template made in the running match, from the
// template compiled once (`*_us`, `*_allocs`: microseconds of the game thread and heap allocations per
// copy) and, for comparison, read from its document for the copy as every copy was before
// (`*_read_us`, `*_read_allocs`); the copies are destroyed between rounds, outside the count.
//
// BM_SteadyFrameAllocations: the match as it plays by itself (no added load), after ten seconds of play:
// heap allocations per frame of every malloc-family call, on the game thread (`allocs_per_frame`) and in
// the whole process (`allocs_per_frame_all_threads`: the software rasterizer's threads too).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/InvincibleMatch.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/render/WorldRenderer.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/collectibles/ACollectible.h"
#include "game/entities/weapons/bullets/Bullet.h"
#include "game/match/AGameSceneManager.h"
#include "game/match/GameEntities.h"
#include "game/pathfinding/Nav.h"
#include "game/pathfinding/NavNode.h"

namespace {

using Clock = std::chrono::steady_clock;
using Game::Entities::Player;

struct Load {
  int fighters;
  int bugs;
  int pickups;
  int projectiles;
};
constexpr Load kTypical{11, 40, 100, 200};
constexpr std::array<int, 3> kMultiples{1, 10, 20};
constexpr int kRounds = 3;
constexpr float kBulletSpeed = 14.0f;
constexpr float kBulletRange = 12.0f;
constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 60;
constexpr int kSettleFrames = 600;
constexpr int kCountedFrames = 600;

Load Times(const Load& load, int multiple) {
  return {load.fighters * multiple, load.bugs * multiple, load.pickups * multiple,
          load.projectiles * multiple};
}

// Sums of what the frames at one load cost.
struct Tally {
  double wallSeconds = 0.0;
  double cpuSeconds = 0.0;
  double drawCalls = 0.0;
  int frames = 0;

  [[nodiscard]] double WallMs() const { return frames ? wallSeconds * 1000.0 / frames : 0.0; }
  [[nodiscard]] double CpuMs() const { return frames ? cpuSeconds * 1000.0 / frames : 0.0; }
  [[nodiscard]] double DrawCalls() const { return frames ? drawCalls / frames : 0.0; }
};

class Match : public Bench::InvincibleMatch {
 public:
  Match() : InvincibleMatch("quillmoor-match-frame-"), random_(11) {
    bullet_ = Engine::AssetDatabase::Get().Load<Engine::Template>("templates/projectiles/Bullet.json");
    if (InvincibleMatch::ok()) {
      const Game::GameAssets& assets = Game::GameManager::assets();
      pickupKinds_ = assets.collectiblesCoins;
      pickupKinds_.insert(pickupKinds_.end(), assets.collectiblesHearts.begin(),
                          assets.collectiblesHearts.end());
      pickupKinds_.push_back(assets.collectibleWeapon);
    }
  }

  [[nodiscard]] bool ok() const { return InvincibleMatch::ok() && bullet_ && !pickupKinds_.empty(); }

  // Brings the arena to `load`, growing or shrinking it, then keeps it there frame after frame.
  void Fill(const Load& load) {
    target_ = load;
    std::vector<Player*> players = match().players();
    if (players.size() < static_cast<std::size_t>(load.fighters))
      SpawnBots(static_cast<std::size_t>(load.fighters) - players.size());
    for (std::size_t i = players.size(); i > static_cast<std::size_t>(load.fighters); --i)
      if (players[i - 1]->isBot()) Engine::Destroy(&players[i - 1]->gameObject());
    bugs().Resize(static_cast<std::size_t>(load.bugs));
    ShrinkTo(pickups_, static_cast<std::size_t>(load.pickups));
    ShrinkTo(projectiles_, static_cast<std::size_t>(load.projectiles));
    Frame();  // the new bots spawn, the surplus is gone
  }

  // Frames with the load kept up, as the game would spawn and end things.
  void Measure(int frames, Tally& tally) {
    const double drawCallsBefore = drawCalls_;
    const Clock::time_point start = Clock::now();
    tally.cpuSeconds += InvincibleMatch::Measure(frames);
    tally.wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    tally.drawCalls += drawCalls_ - drawCallsBefore;
    tally.frames += frames;
  }

  // Frames of the match as it plays by itself.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) setOk(application().Step() && InvincibleMatch::ok());
  }

  [[nodiscard]] std::size_t pickups() const { return pickups_.size(); }
  [[nodiscard]] std::size_t projectiles() const { return projectiles_.size(); }

 private:
  static Engine::GameObject* ObjectOf(const Engine::Ref<Engine::GameObject>& pickup) { return pickup.get(); }
  static Engine::GameObject* ObjectOf(const Engine::Ref<Game::Entities::Bullets::Bullet>& bullet) {
    return bullet ? &bullet->gameObject() : nullptr;
  }

  template <typename Entry>
  static void ShrinkTo(std::vector<Entry>& entries, std::size_t count) {
    while (entries.size() > count) {
      if (Engine::GameObject* object = ObjectOf(entries.back())) Engine::Destroy(object);
      entries.pop_back();
    }
  }

  [[nodiscard]] glm::vec2 SomePlace() {
    const auto& nodes = Game::Pathfinding::Nav::nodes();
    std::uniform_int_distribution<std::size_t> pick(0, nodes.size() - 1);
    std::uniform_real_distribution<float> jitter(-0.5f, 0.5f);
    return nodes[pick(random_)]->position() + glm::vec2(jitter(random_), jitter(random_));
  }

  void AfterFrame() override {
    if (const Engine::WorldRenderer* renderer = Engine::WorldRenderer::current())
      drawCalls_ += renderer->drawCalls();
    TopUp();
  }

  // Replaces collected pickups and ended projectiles.
  void TopUp() {
    const std::vector<Player*> players = match().players();
    std::erase_if(pickups_, [](const Engine::Ref<Engine::GameObject>& pickup) { return !pickup; });
    Engine::GameObject* floor = Game::GameEntities::collectibles();
    while (pickups_.size() < static_cast<std::size_t>(target_.pickups)) {
      const auto& kind = pickupKinds_[pickups_.size() % pickupKinds_.size()];
      Engine::GameObject* pickup =
          Engine::Instantiate(kind, floor ? &floor->transform() : nullptr, SomePlace());
      if (auto* collectible = pickup->GetComponent<Game::Entities::Collectibles::ACollectible>())
        collectible->m_expires = false;
      pickups_.emplace_back(pickup);
    }
    std::erase_if(projectiles_, [](const Engine::Ref<Game::Entities::Bullets::Bullet>& bullet) {
      return !bullet || bullet->isDestroyed();
    });
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    while (projectiles_.size() < static_cast<std::size_t>(target_.projectiles) && !players.empty()) {
      Player& owner = *players[projectiles_.size() % players.size()];
      Engine::GameObject* container = Game::GameEntities::bullets();  // where weapons put theirs
      auto* object =
          Engine::Instantiate(*bullet_, container ? &container->transform() : nullptr, SomePlace());
      auto* bullet = object->GetComponent<Game::Entities::Bullets::Bullet>();
      const float angle = turn(random_);
      bullet->Configure(owner, nullptr,
                        {.direction = {std::cos(angle), std::sin(angle)},
                         .speed = kBulletSpeed,
                         .damages = 1,
                         .range = kBulletRange});
      projectiles_.emplace_back(bullet);
    }
  }

  std::mt19937 random_;
  Load target_{};
  std::shared_ptr<const Engine::Template> bullet_;
  std::vector<Engine::AssetRef<Engine::Template>> pickupKinds_;
  double drawCalls_ = 0.0;
  std::vector<Engine::Ref<Engine::GameObject>> pickups_;
  std::vector<Engine::Ref<Game::Entities::Bullets::Bullet>> projectiles_;
};

void BM_MatchFrame(benchmark::State& state) {
  Match match;
  if (!match.ok()) {
    state.SkipWithError("the Normal scene did not start");
    return;
  }
  std::array<Tally, kMultiples.size()> tallies{};
  std::array<std::size_t, kMultiples.size()> fighters{}, projectiles{};
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      for (std::size_t turn = 0; turn < kMultiples.size(); ++turn) {
        const std::size_t index = round % 2 == 0 ? turn : kMultiples.size() - 1 - turn;
        match.Fill(Times(kTypical, kMultiples[index]));
        Tally warmUp;
        match.Measure(kWarmUpFrames, warmUp);
        match.Measure(kMeasuredFrames, tallies[index]);
        fighters[index] = match.fighters();
        projectiles[index] = match.projectiles();
      }
    }
  }
  if (!match.ok()) state.SkipWithError("a frame failed");

  const Tally& typical = tallies[0];
  const Tally& tenfold = tallies[1];
  const Tally& twentyfold = tallies[2];
  state.counters["typical_ms"] = typical.WallMs();
  state.counters["tenfold_ms"] = tenfold.WallMs();
  state.counters["twentyfold_ms"] = twentyfold.WallMs();
  state.counters["typical_cpu_ms"] = typical.CpuMs();
  state.counters["tenfold_cpu_ms"] = tenfold.CpuMs();
  state.counters["twentyfold_cpu_ms"] = twentyfold.CpuMs();
  state.counters["typical_draw_calls"] = typical.DrawCalls();
  state.counters["tenfold_draw_calls"] = tenfold.DrawCalls();
  state.counters["twentyfold_draw_calls"] = twentyfold.DrawCalls();
  state.counters["ratio"] = tenfold.WallMs() / typical.WallMs();
  state.counters["scaling_20x"] = twentyfold.CpuMs() / typical.CpuMs();
  state.counters["typical_fighters"] = static_cast<double>(fighters[0]);
  state.counters["typical_projectiles"] = static_cast<double>(projectiles[0]);
  state.counters["twentyfold_fighters"] = static_cast<double>(fighters[2]);
  state.counters["twentyfold_projectiles"] = static_cast<double>(projectiles[2]);
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

// Per copy: game-thread microseconds and allocations.
struct CopyCost {
  double us = 0.0;
  double allocs = 0.0;
};

template <typename MakeCopy>
CopyCost MeasureCopies(Match& match, MakeCopy makeCopy) {
  constexpr int kCopies = 50;
  constexpr int kCopyRounds = 4;
  double seconds = 0.0;
  long long allocations = 0;
  std::vector<Engine::GameObject*> made;
  made.reserve(kCopies);
  for (int round = 0; round < kCopyRounds; ++round) {
    made.clear();
    const long long before = Bench::threadAllocationCount;
    const double start = Bench::ThreadCpuSeconds();
    for (int i = 0; i < kCopies; ++i) made.push_back(makeCopy());
    seconds += Bench::ThreadCpuSeconds() - start;
    allocations += Bench::threadAllocationCount - before;
    for (Engine::GameObject* object : made) Engine::Destroy(object);
    match.Frame();
  }
  constexpr double kTotal = kCopies * kCopyRounds;
  return {seconds * 1e6 / kTotal, static_cast<double>(allocations) / kTotal};
}

void BM_TemplateCopy(benchmark::State& state) {
  Match match;
  if (!match.ok()) {
    state.SkipWithError("the Normal scene did not start");
    return;
  }
  match.Run(kWarmUpFrames);
  Engine::GameObject* container = Game::GameEntities::effects();
  Engine::Transform* parent = container ? &container->transform() : nullptr;
  const std::array<std::pair<const char*, const char*>, 2> kinds{
      {{"bullet", "templates/projectiles/Bullet.json"}, {"fighter", "templates/fighters/Player.json"}}};
  for (auto _ : state) {
    for (const auto& [name, path] : kinds) {
      const auto original = Engine::AssetDatabase::Get().Load<Engine::Template>(path);
      Engine::Destroy(
          Engine::Instantiate(*original, parent));  // compiled, its assets loaded, before counting
      const CopyCost compiled = MeasureCopies(match, [&] { return Engine::Instantiate(*original, parent); });
      const CopyCost read = MeasureCopies(match, [&] {
        std::vector<Engine::GameObject*> objects =
            Engine::SceneLoader::Build(original->document(), path, parent->gameObject().scene(), parent);
        Engine::World::Get().Construct(objects);
        return objects.front();
      });
      const std::string key(name);
      state.counters[key + "_us"] = compiled.us;
      state.counters[key + "_allocs"] = compiled.allocs;
      state.counters[key + "_read_us"] = read.us;
      state.counters[key + "_read_allocs"] = read.allocs;
    }
  }
  if (!match.ok()) state.SkipWithError("a frame failed");
}
BENCHMARK(BM_TemplateCopy)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SteadyFrameAllocations(benchmark::State& state) {
  Match match;
  if (!match.ok()) {
    state.SkipWithError("the Normal scene did not start");
    return;
  }
  match.Run(kSettleFrames);
  long long gameThread = 0;
  long long allThreads = 0;
  long long frames = 0;
  for (auto _ : state) {
    const long long threadBefore = Bench::threadAllocationCount;
    const long long allBefore = Bench::allocationCount.load();
    match.Run(kCountedFrames);
    gameThread += Bench::threadAllocationCount - threadBefore;
    allThreads += Bench::allocationCount.load() - allBefore;
    frames += kCountedFrames;
  }
  if (!match.ok()) state.SkipWithError("a frame failed");
  state.counters["allocs_per_frame"] = static_cast<double>(gameThread) / static_cast<double>(frames);
  state.counters["allocs_per_frame_all_threads"] =
      static_cast<double>(allThreads) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
