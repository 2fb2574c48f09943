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
#include <unistd.h>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/TagsAndLayers.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureAtlas.h"
#include "game/core/GameManager.h"
#include "game/core/RecordAsset.h"
#include "game/entities/Player.h"
#include "game/entities/components/PlayerAnimations.h"
#include "game/entities/components/PlayerUI.h"
#include "game/entities/enemies/TargetDummy.h"
#include "game/entities/weapons/bullets/Bullet.h"
#include "game/match/GameEntities.h"
#include "tests/game/AuthoredGameRoot.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kHalfArena = 15.0f;
constexpr int kFighters = 15;
constexpr int kBugs = 60;
constexpr int kProjectiles = 500;
// Targets never die, so the arena stays the same for the whole run.
constexpr std::int32_t kEndlessHealth = 1'000'000'000;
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

int Layer(const char* name) {
  return Engine::TagsAndLayers::NameToLayer(name);
}

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// A wandering body: it keeps moving so the physics world never puts it to sleep, turning back at the walls.
struct Walker {
  Engine::Ref<Engine::Rigidbody2D> body;
  glm::vec2 velocity;

  void Push() {
    if (!body) return;
    const glm::vec2 p = body->position();
    if (std::abs(p.x) > kHalfArena - 1.5f)
      velocity.x = p.x > 0 ? -std::abs(velocity.x) : std::abs(velocity.x);
    if (std::abs(p.y) > kHalfArena - 1.5f)
      velocity.y = p.y > 0 ? -std::abs(velocity.y) : std::abs(velocity.y);
    body->setVelocity(velocity);
  }
};

class Arena {
 public:
  Arena() : random_(11) {
    dataRoot_ = std::filesystem::temp_directory_path() / ("quillmoor-wbench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataRoot_);
    Engine::DataFolder::SetPersistentRoot(dataRoot_);
    const auto project = Engine::AssetDatabase::Get().Resolve("project.json");
    Engine::TagsAndLayers::Load(project);
    Engine::World& world = Engine::World::Get();
    world.setActiveScene(&world.CreateScene("WeaponsBench", -1));
    Engine::PhysicsWorld::Get().LoadCollisionMatrix(project);
    // The templates name their sprites; they load into an atlas nobody draws.
    Engine::AssetDatabase::Get().RegisterLoader<Engine::Sprite>(
        [this](const std::filesystem::path& file) { return Engine::Sprite::Load(file, atlas_); });
    MakeRoot();
    MakeRegistry();
    MakeWalls();
    // A match is under way: timers started long ago.
    Engine::Time::state().time = 100.0;
    Engine::Time::state().fixedTime = 100.0;
    std::uniform_real_distribution<float> place(-kHalfArena + 2.0f, kHalfArena - 2.0f), pace(-3.0f, 3.0f);
    for (int i = 0; i < kFighters; ++i)
      AddFighter({place(random_), place(random_)}, {pace(random_), pace(random_)});
    for (int i = 0; i < kBugs; ++i) AddBug({place(random_), place(random_)}, {pace(random_), pace(random_)});
  }
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena() {
    Engine::World::Get().Reset();  // the objects go before their data folder
    std::filesystem::remove_all(dataRoot_);
  }

  [[nodiscard]] static int bodies() { return kFighters + kBugs; }

  // One fixed step at 50 fps, in the engine loop's order; returns the time of the whole step and of the
  // physics step inside it.
  struct StepTimes {
    double step;
    double physics;
  };
  [[nodiscard]] StepTimes Step() {
    for (Walker& walker : walkers_) walker.Push();
    Engine::World& world = Engine::World::Get();
    Engine::RoutineScheduler& routines = Engine::RoutineScheduler::Get();
    Engine::Time::State& clock = Engine::Time::state();
    const Clock::time_point start = Clock::now();
    ++clock.frameCount;
    clock.deltaTime = Engine::Time::kFixedDeltaTime;
    clock.time += Engine::Time::kFixedDeltaTime;
    clock.fixedTime += Engine::Time::kFixedDeltaTime;
    clock.inFixedStep = true;
    world.RunStarts();
    world.RunFixedUpdate();
    const Clock::time_point physicsStart = Clock::now();
    Engine::PhysicsWorld::Get().Step(Engine::Time::kFixedDeltaTime);
    const Clock::time_point physicsEnd = Clock::now();
    clock.inFixedStep = false;
    routines.Resume(Engine::RoutineWait::Phase::FixedStep);
    world.RunStarts();
    world.RunUpdate();
    routines.Resume(Engine::RoutineWait::Phase::Frame);
    world.RunLateUpdate();
    routines.Resume(Engine::RoutineWait::Phase::EndOfFrame);
    world.EndFrame();
    return {Seconds(Clock::now() - start), Seconds(physicsEnd - physicsStart)};
  }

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
  void MakeRoot() { GameTest::MakeAuthoredGameRoot(); }
  void MakeRegistry() {
    auto* containers = Engine::GameObject::Create("Containers");
    Engine::World& world = Engine::World::Get();
    Engine::GameObject* object = world.NewObject("GameEntities", *world.activeScene(), nullptr, false);
    auto* registry = object->AddComponent<Game::GameEntities>();
    registry->m_players = Engine::GameObject::Create("Players", &containers->transform());
    registry->m_collectibles = Engine::GameObject::Create("Collectibles", &containers->transform());
    registry->m_enemies = Engine::GameObject::Create("Enemies", &containers->transform());
    registry->m_bullets = Engine::GameObject::Create("Bullets", &containers->transform());
    registry->m_effects = Engine::GameObject::Create("Effects", &containers->transform());
    world.Construct({object});
  }
  static void AddWall(glm::vec2 position, glm::vec2 size) {
    auto* object = Engine::GameObject::Create("Wall");
    object->transform().setPosition(position);
    object->setLayer(Layer("Walls"));
    auto* collider = object->AddComponent<Engine::BoxCollider2D>();
    collider->m_size = size;
    collider->Refresh();
  }
  static void MakeWalls() {
    constexpr float kSide = 2.0f * kHalfArena + 1.0f;
    AddWall({0.0f, kHalfArena + 0.5f}, {kSide, 1.0f});
    AddWall({0.0f, -kHalfArena - 0.5f}, {kSide, 1.0f});
    AddWall({kHalfArena + 0.5f, 0.0f}, {1.0f, kSide});
    AddWall({-kHalfArena - 0.5f, 0.0f}, {1.0f, kSide});
  }
  // A fighter built as its template builds it, spawned as the match spawns one.
  void AddFighter(glm::vec2 position, glm::vec2 velocity) {
    auto* object = Engine::GameObject::Create("Fighter");
    object->transform().setPosition(position);
    object->setTag("Player");
    object->setLayer(Layer("Player"));
    auto* body = object->AddComponent<Engine::Rigidbody2D>();
    auto* collider = object->AddComponent<Engine::CircleCollider2D>();
    collider->setRadius(0.28f);
    object->AddComponent<Game::Entities::Components::PlayerAnimations>();
    auto* overhead = Engine::GameObject::Create("UI", &object->transform());
    auto* player = object->AddComponent<Game::Entities::Player>();
    player->UI = overhead->AddComponent<Game::Entities::Components::PlayerUI>();
    player->m_bodyCollider = collider;
    player->Spawn(Game::Types::CharacterId::Cat, "Fighter", {}, kEndlessHealth, true);
    collider->Refresh();
    fighters_.push_back(player);
    walkers_.push_back({body, velocity});
  }
  void AddBug(glm::vec2 position, glm::vec2 velocity) {
    auto* object = Engine::GameObject::Create("Bug");
    object->transform().setPosition(position);
    object->setTag("Enemy");
    object->setLayer(Layer("Enemy"));
    auto* body = object->AddComponent<Engine::Rigidbody2D>();
    body->setFixedRotation(true);
    body->setMass(1000.0f);
    object->AddComponent<Engine::CircleCollider2D>()->setRadius(0.25f);
    auto* bug = object->AddComponent<Game::Entities::Enemies::TargetDummy>();
    bug->m_maxHealth = kEndlessHealth;
    bug->Awake();  // takes the health set here, as a template's value would be
    walkers_.push_back({body, velocity});
  }
  // A projectile of the next kind from a random point, fired by a fighter in a random direction.
  void Fire() {
    const Kind& kind = kKinds[projectiles_.size() % kKinds.size()];
    std::uniform_real_distribution<float> place(-kHalfArena + 1.0f, kHalfArena - 1.0f),
        turn(0.0f, 6.2831853f);
    const glm::vec2 position{place(random_), place(random_)};
    const float angle = turn(random_);
    auto* object = Engine::Instantiate(*Engine::AssetDatabase::Get().Load<Engine::Template>(
                                           std::string("templates/projectiles/") + kind.name + ".json"),
                                       nullptr, position);
    auto* bullet = object->GetComponent<Game::Entities::Bullets::Bullet>();
    Game::Entities::Player& owner = *fighters_[projectiles_.size() % fighters_.size()];
    bullet->Configure(owner, nullptr, {std::cos(angle), std::sin(angle)}, kind.speed, 1, 4.0f * kHalfArena);
    projectiles_.emplace_back(bullet);
  }

  std::filesystem::path dataRoot_;
  Engine::TextureAtlas atlas_;
  // After the atlas: the cached sprites that use it go first. A fresh engine for each run.
  Engine::EngineContext context_;
  std::mt19937 random_;
  std::vector<Engine::Ref<Game::Entities::Player>> fighters_;
  std::vector<Walker> walkers_;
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
        const Arena::StepTimes times = arena.Step();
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
