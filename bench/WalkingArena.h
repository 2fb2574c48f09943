#pragma once
// The arena the step benchmarks share: a fresh engine with the authored game root and the registry, a square
// of walls, and bodies that keep walking (turning back near the walls) so physics never sleeps; fighters are
// built as their template builds them and spawned as the match spawns one. Step() runs one fixed step at
// 50 fps in the engine loop's order: fixed updates, the physics step with its contact callbacks, then the
// frame (updates, routines, end-of-frame destruction), and answers the time of the whole step and of the
// physics step inside it.
#include <unistd.h>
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
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureAtlas.h"
#include "game/entities/Player.h"
#include "game/entities/components/PlayerAnimations.h"
#include "game/entities/components/PlayerUI.h"
#include "game/match/GameEntities.h"
#include "tests/game/AuthoredGameRoot.h"

namespace Bench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}
inline int Layer(const char* name) {
  return Engine::TagsAndLayers::NameToLayer(name);
}

class WalkingArena {
 public:
  // Nothing dies in a benchmark, so the arena stays the same for the whole run.
  static constexpr std::int32_t kEndlessHealth = 1'000'000'000;

  WalkingArena(const std::string& name, float halfSide) : halfSide_(halfSide), random_(11) {
    dataRoot_ =
        std::filesystem::temp_directory_path() / ("quillmoor-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataRoot_);
    Engine::DataFolder::SetPersistentRoot(dataRoot_);
    const auto project = Engine::AssetDatabase::Get().Resolve("project.json");
    Engine::TagsAndLayers::Load(project);
    Engine::World& world = Engine::World::Get();
    world.setActiveScene(&world.CreateScene(name, -1));
    Engine::PhysicsWorld::Get().LoadCollisionMatrix(project);
    // The templates name their sprites; they load into an atlas nobody draws.
    Engine::AssetDatabase::Get().RegisterLoader<Engine::Sprite>(
        [this](const std::filesystem::path& file) { return Engine::Sprite::Load(file, atlas_); });
    GameTest::MakeAuthoredGameRoot();
    GameTest::MakeRegistry();
    MakeWalls();
    // A match is under way: timers started long ago.
    Engine::Time::state().time = 100.0;
    Engine::Time::state().fixedTime = 100.0;
  }
  WalkingArena(const WalkingArena&) = delete;
  WalkingArena& operator=(const WalkingArena&) = delete;
  ~WalkingArena() {
    Engine::World::Get().Reset();  // the objects go before their data folder
    std::filesystem::remove_all(dataRoot_);
  }

  struct StepTimes {
    double step;
    double physics;
  };
  [[nodiscard]] StepTimes Step() {
    for (Walker& walker : walkers_) walker.Push(halfSide_);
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

  // A place at least `margin` inside the walls, and a walking velocity.
  [[nodiscard]] glm::vec2 SomePlace(float margin) {
    std::uniform_real_distribution<float> place(-halfSide_ + margin, halfSide_ - margin);
    return {place(random_), place(random_)};
  }
  [[nodiscard]] glm::vec2 SomePace() {
    std::uniform_real_distribution<float> pace(-3.0f, 3.0f);
    return {pace(random_), pace(random_)};
  }
  std::mt19937& random() { return random_; }

  Game::Entities::Player& AddFighter(glm::vec2 position, glm::vec2 velocity) {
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
    AddWalker(*body, velocity);
    return *player;
  }
  void AddWalker(Engine::Rigidbody2D& body, glm::vec2 velocity) { walkers_.push_back({&body, velocity}); }
  [[nodiscard]] const std::vector<Engine::Ref<Game::Entities::Player>>& fighters() const { return fighters_; }
  [[nodiscard]] std::size_t walkers() const { return walkers_.size(); }

 private:
  // A body that keeps moving, turning back near the walls.
  struct Walker {
    Engine::Ref<Engine::Rigidbody2D> body;
    glm::vec2 velocity;

    void Push(float halfSide) {
      if (!body) return;
      const glm::vec2 p = body->position();
      if (std::abs(p.x) > halfSide - 1.5f)
        velocity.x = p.x > 0 ? -std::abs(velocity.x) : std::abs(velocity.x);
      if (std::abs(p.y) > halfSide - 1.5f)
        velocity.y = p.y > 0 ? -std::abs(velocity.y) : std::abs(velocity.y);
      body->setVelocity(velocity);
    }
  };

  static void AddWall(glm::vec2 position, glm::vec2 size) {
    auto* object = Engine::GameObject::Create("Wall");
    object->transform().setPosition(position);
    object->setLayer(Layer("Walls"));
    auto* collider = object->AddComponent<Engine::BoxCollider2D>();
    collider->m_size = size;
    collider->Refresh();
  }
  void MakeWalls() const {
    const float side = 2.0f * halfSide_ + 1.0f;
    AddWall({0.0f, halfSide_ + 0.5f}, {side, 1.0f});
    AddWall({0.0f, -halfSide_ - 0.5f}, {side, 1.0f});
    AddWall({halfSide_ + 0.5f, 0.0f}, {1.0f, side});
    AddWall({-halfSide_ - 0.5f, 0.0f}, {1.0f, side});
  }

  float halfSide_;
  std::filesystem::path dataRoot_;
  Engine::TextureAtlas atlas_;
  // After the atlas: the cached sprites that use it go first. A fresh engine for each run.
  Engine::EngineContext context_;
  std::mt19937 random_;
  std::vector<Engine::Ref<Game::Entities::Player>> fighters_;
  std::vector<Walker> walkers_;
};

}  // namespace Bench
