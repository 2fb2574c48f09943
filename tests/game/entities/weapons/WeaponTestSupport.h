#pragma once
// Fixture for the weapon tests: the fighter fixture plus the physics world, fighters on the fighter
// layer, bug dummies and boxes, the authored weapon and projectile templates, and a frame step that runs
// physics steps and the frame in the engine loop's order at a chosen frame rate.
#include <gtest/gtest.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../FighterTestSupport.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/entities/components/controllers/APlayerController.h"
#include "game/entities/enemies/TargetDummy.h"
#include "game/entities/props/Box.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/entities/weapons/bullets/Bullet.h"

namespace WeaponTest {

// The computer's controller kind, as far as the fighter can tell: it makes a bot.
class BotDriver : public Game::Entities::Components::Controllers::APlayerController {
 public:
  [[nodiscard]] bool drivesBot() const override { return true; }
};

class WeaponFixture : public FighterTest::FighterFixture {
 protected:
  using Player = Game::Entities::Player;
  using AWeapon = Game::Entities::Weapons::AWeapon;
  using WeaponId = Game::Types::WeaponId;

  void SetUp() override {
    FighterFixture::SetUp();
    Engine::PhysicsWorld::Get().LoadCollisionMatrix(Engine::AssetDatabase::Get().Resolve("project.json"));
    // A match is under way: a freshly configured weapon (last shot at 0) may fire at once.
    Engine::Time::state().time = 100.0;
    Engine::Time::state().fixedTime = 100.0;
    log_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    previousLogger_ = spdlog::default_logger();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("weapons", log_));
    spdlog::set_pattern("%v");
  }
  void TearDown() override {
    FighterFixture::TearDown();
    spdlog::set_default_logger(previousLogger_);
  }

  // A spawned fighter on the fighter layer at `position`; a bot when asked (a bot's level sets its
  // damage multiplier).
  Player& Fighter(glm::vec2 position, bool bot = false) {
    Player& player = MakeFighter(position);
    player.gameObject().setLayer(Layer("Player"));
    collider_->setRadius(0.28f);  // the fighter template's body
    if (bot) player.gameObject().AddComponent<BotDriver>();
    player.Spawn(Game::Types::CharacterId::Cat, bot ? "Bot" : "Tester", {}, config().player.defaultMaxHealth,
                 true);
    collider_->Refresh();
    return player;
  }
  // A still bug with one body collider per radius given (several colliders model a big bug).
  Game::Entities::Enemies::AEnemy& Bug(glm::vec2 position, int health, std::vector<float> radii = {0.25f}) {
    auto* object = Engine::GameObject::Create("Bug");
    object->transform().setPosition(position);
    object->setTag("Enemy");
    object->setLayer(Layer("Enemy"));
    auto* body = object->AddComponent<Engine::Rigidbody2D>();
    body->setFixedRotation(true);
    body->setMass(1000.0f);
    for (std::size_t i = 0; i < radii.size(); ++i) {
      auto* part = i == 0 ? object : Engine::GameObject::Create("Part", &object->transform());
      part->setLayer(Layer("Enemy"));
      part->AddComponent<Engine::CircleCollider2D>()->setRadius(radii[i]);
    }
    auto* bug = object->AddComponent<Game::Entities::Enemies::TargetDummy>();
    bug->m_maxHealth = health;
    bug->Awake();  // takes the health set here, as a template's value would be
    return *bug;
  }
  // A body-less box collider tagged "Box" on the box layer.
  Game::Entities::Props::Box& MakeBox(glm::vec2 position, int health, glm::vec2 size = {0.6f, 0.6f}) {
    auto* object = Engine::GameObject::Create("Box");
    object->transform().setPosition(position);
    object->setTag("Box");
    object->setLayer(Layer("Box"));
    auto* collider = object->AddComponent<Engine::BoxCollider2D>();
    collider->m_size = size;
    collider->Refresh();
    auto* box = object->AddComponent<Game::Entities::Props::Box>();
    box->m_collider = collider;
    box->m_maxHealth = health;
    box->Awake();
    return *box;
  }
  // A thin wall (body-less collider on the wall layer).
  Engine::GameObject& Wall(glm::vec2 position, glm::vec2 size) {
    auto* object = Engine::GameObject::Create("Wall");
    object->transform().setPosition(position);
    object->setLayer(Layer("Walls"));
    auto* collider = object->AddComponent<Engine::BoxCollider2D>();
    collider->m_size = size;
    collider->Refresh();
    return *object;
  }

  // A new weapon of the catalogue's template for `id` at `level`, held by `player`.
  AWeapon& Hold(Player& player, WeaponId id, int level = 0) {
    const auto& levels = Game::GameManager::assets().weapons.at(static_cast<std::size_t>(id)).levels;
    player.HoldNewWeapon(levels.at(static_cast<std::size_t>(level)));
    EXPECT_NE(player.weapon(), nullptr);
    return *player.weapon();
  }
  // A projectile of an authored template fired by `owner` from `position` along `direction`.
  template <typename B = Game::Entities::Bullets::Bullet>
  B& Fire(const std::string& projectile, Player& owner, glm::vec2 position, glm::vec2 direction, float speed,
          int damages, float range) {
    auto* object = Engine::Instantiate(
        *Engine::AssetDatabase::Get().Load<Engine::Template>("templates/projectiles/" + projectile + ".json"),
        nullptr, position);
    auto* bullet = object->GetComponent<B>();
    EXPECT_NE(bullet, nullptr) << projectile;
    bullet->Configure(owner, nullptr,
                      {.direction = direction, .speed = speed, .damages = damages, .range = range});
    return *bullet;
  }

  // One frame of `seconds`: the physics steps due, then the frame, as the engine loop runs them.
  void Tick(float seconds) {
    Engine::World& world = Engine::World::Get();
    Engine::RoutineScheduler& routines = Engine::RoutineScheduler::Get();
    Engine::Time::State& clock = Engine::Time::state();
    ++clock.frameCount;
    clock.deltaTime = seconds;
    clock.time += seconds;
    accumulator_ += seconds;
    while (accumulator_ + 1e-6 >= Engine::Time::kFixedDeltaTime) {
      accumulator_ -= Engine::Time::kFixedDeltaTime;
      clock.fixedTime += Engine::Time::kFixedDeltaTime;
      clock.inFixedStep = true;
      world.RunStarts();
      world.RunFixedUpdate();
      Engine::PhysicsWorld::Get().Step(Engine::Time::kFixedDeltaTime);
      clock.inFixedStep = false;
      routines.Resume(Engine::RoutineWait::Phase::FixedStep);
    }
    clock.deltaTime = seconds;
    world.RunStarts();
    world.RunUpdate();
    routines.Resume(Engine::RoutineWait::Phase::Frame);
    world.RunLateUpdate();
    routines.Resume(Engine::RoutineWait::Phase::EndOfFrame);
    world.EndFrame();
  }
  void Run(float seconds, float frame = 1.0f / 60.0f) {
    for (float t = 0.0f; t < seconds - 1e-5f; t += frame) Tick(frame);
  }

  // The projectiles alive under the registry's container.
  [[nodiscard]] std::vector<Game::Entities::Bullets::Bullet*> Bullets() const {
    std::vector<Game::Entities::Bullets::Bullet*> found;
    for (Engine::Transform* child : Game::GameEntities::bullets()->transform().children())
      if (auto* bullet = child->gameObject().GetComponent<Game::Entities::Bullets::Bullet>();
          bullet && !bullet->isDestroyed())
        found.push_back(bullet);
    return found;
  }
  [[nodiscard]] bool Logged(const std::string& text) const {
    for (const std::string& line : log_->last_formatted())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  static int Layer(const char* name) { return Engine::TagsAndLayers::NameToLayer(name); }
  static float AngleOf(glm::vec2 v) { return std::atan2(v.y, v.x) * 57.2957795f; }

 private:
  double accumulator_ = 0.0;
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> log_;
  std::shared_ptr<spdlog::logger> previousLogger_;
};

}  // namespace WeaponTest
