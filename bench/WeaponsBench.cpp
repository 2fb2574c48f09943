// What live projectiles cost a physics step: a walled arena with 15 fighters and 60 bug-sized targets,
// without projectiles (the bare physics step and the whole step are timed) and with 500 projectiles of
// mixed kinds kept alive (ended ones are replaced right after each step, inside the timed part, as weapons
// would fire them). The two loads take turns, block after block, so a machine that gets busier or quieter
// during the run weighs on both alike. A step is what the engine loop runs for one fixed step at 50 fps:
// fixed updates, the physics step with its contact callbacks, then the frame (updates, routines,
// end-of-frame destruction). Reported as the counter `ratio`: the added step cost per projectile over the
// bare physics step's cost per body, both from the same run.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bench/WalkingArena.h"
#include "engine/core/Template.h"
#include "game/entities/enemies/TargetDummy.h"
#include "game/entities/weapons/bullets/Bullet.h"

namespace {

using Bench::Clock;
using Bench::Seconds;

constexpr float kHalfArena = 15.0f;
constexpr int kFighters = 15;
constexpr int kBugs = 60;
constexpr int kProjectiles = 500;
constexpr int kWarmUpSteps = 100;
constexpr int kRounds = 10;
constexpr int kStepsPerBlock = 300;

// A projectile template and the speed its weapons give it (range long enough that walls end most shots).
struct Kind {
  const char* name;
  float speed;
};
constexpr std::array<Kind, 6> kKinds{{{"Bullet", 14.0f},
                                      {"Piercing", 30.0f},
                                      {"Bouncing", 10.0f},
                                      {"Rocket", 9.0f},
                                      {"Missile", 7.0f},
                                      {"BoxDestroyer", 12.0f}}};

// The shared walking arena, plus bug-sized targets and `kProjectiles` projectiles kept alive.
class Arena {
 public:
  Arena() : arena_("wbench", kHalfArena) {
    for (int i = 0; i < kFighters; ++i) arena_.AddFighter(arena_.SomePlace(2.0f), arena_.SomePace());
    for (int i = 0; i < kBugs; ++i) AddBug(arena_.SomePlace(2.0f), arena_.SomePace());
  }

  [[nodiscard]] static int bodies() { return kFighters + kBugs; }
  [[nodiscard]] Bench::WalkingArena::StepTimes Step() { return arena_.Step(); }

  // Replaces the projectiles that ended, so `kProjectiles` fly into the next step.
  void TopUpProjectiles() {
    std::erase_if(projectiles_, [](const Engine::Ref<Game::Entities::Bullets::Bullet>& bullet) {
      return !bullet || bullet->isDestroyed();
    });
    while (projectiles_.size() < static_cast<std::size_t>(kProjectiles)) Fire();
  }
  // Ends every projectile; the next step destroys them.
  void ClearProjectiles() {
    for (const auto& bullet : projectiles_)
      if (bullet) Engine::Destroy(&bullet->gameObject());
    projectiles_.clear();
  }
  [[nodiscard]] std::size_t projectiles() const { return projectiles_.size(); }

 private:
  void AddBug(glm::vec2 position, glm::vec2 velocity) {
    auto* object = Engine::GameObject::Create("Bug");
    object->transform().setPosition(position);
    object->setTag("Enemy");
    object->setLayer(Bench::Layer("Enemy"));
    auto* body = object->AddComponent<Engine::Rigidbody2D>();
    body->setFixedRotation(true);
    body->setMass(1000.0f);
    object->AddComponent<Engine::CircleCollider2D>()->setRadius(0.25f);
    auto* bug = object->AddComponent<Game::Entities::Enemies::TargetDummy>();
    bug->m_maxHealth = Bench::WalkingArena::kEndlessHealth;
    bug->Awake();  // takes the health set here, as a template's value would be
    arena_.AddWalker(*body, velocity);
  }
  // A projectile of the next kind from a random point, fired by a fighter in a random direction.
  void Fire() {
    const Kind& kind = kKinds[projectiles_.size() % kKinds.size()];
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    const glm::vec2 position = arena_.SomePlace(1.0f);
    const float angle = turn(arena_.random());
    auto* object = Engine::Instantiate(*Engine::AssetDatabase::Get().Load<Engine::Template>(
                                           std::string("templates/projectiles/") + kind.name + ".json"),
                                       nullptr, position);
    auto* bullet = object->GetComponent<Game::Entities::Bullets::Bullet>();
    const auto& fighters = arena_.fighters();
    Game::Entities::Player& owner = *fighters[projectiles_.size() % fighters.size()];
    bullet->Configure(owner, nullptr,
                      {.direction = {std::cos(angle), std::sin(angle)},
                       .speed = kind.speed,
                       .damages = 1,
                       .range = 4.0f * kHalfArena});
    projectiles_.emplace_back(bullet);
  }

  Bench::WalkingArena arena_;
  std::vector<Engine::Ref<Game::Entities::Bullets::Bullet>> projectiles_;
};

void BM_WeaponsStep(benchmark::State& state) {
  spdlog::set_level(spdlog::level::err);
  Arena arena;
  for (int i = 0; i < kWarmUpSteps; ++i) (void)arena.Step();
  double bareStep = 0.0;
  double barePhysics = 0.0;
  double loadedStep = 0.0;
  std::size_t liveProjectiles = 0;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      arena.ClearProjectiles();
      for (int i = 0; i < kWarmUpSteps; ++i) (void)arena.Step();
      for (int i = 0; i < kStepsPerBlock; ++i) {
        const Bench::WalkingArena::StepTimes times = arena.Step();
        bareStep += times.step;
        barePhysics += times.physics;
      }
      arena.TopUpProjectiles();
      for (int i = 0; i < kWarmUpSteps; ++i) {
        (void)arena.Step();
        arena.TopUpProjectiles();
      }
      for (int i = 0; i < kStepsPerBlock; ++i) {
        const Clock::time_point start = Clock::now();
        (void)arena.Step();
        arena.TopUpProjectiles();
        loadedStep += Seconds(Clock::now() - start);
      }
      liveProjectiles = arena.projectiles();
    }
  }
  constexpr double kSteps = static_cast<double>(kRounds) * kStepsPerBlock;
  bareStep /= kSteps;
  barePhysics /= kSteps;
  loadedStep /= kSteps;

  const double perProjectile = (loadedStep - bareStep) / kProjectiles;
  const double perBody = barePhysics / Arena::bodies();
  state.counters["ratio"] = perProjectile / perBody;
  state.counters["loaded_step_us"] = loadedStep * 1e6;
  state.counters["bare_step_us"] = bareStep * 1e6;
  state.counters["projectiles"] = static_cast<double>(liveProjectiles);
  state.counters["bodies"] = Arena::bodies();
}
BENCHMARK(BM_WeaponsStep)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
