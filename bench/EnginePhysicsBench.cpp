// One physics step of a busy arena (50 fighters, 300 pickups, 200 fast trigger bullets, walls), ours
// with transforms synced and callbacks dispatched against the bare Box2D b2World::Step. Reported as the
// counter `ratio` (ours / bare) in two ways: BM_StepRatio with the bullets on both sides (our layer keeps
// fast sensors out of Box2D and moves them by casts, so this compares different work: bare Box2D
// simulates 200 bodies we never give it), and BM_StepRatioLikeForLike with the bullets left out on both
// sides, the same bodies in both worlds (target 1.2 or less). Also the cost of OverlapCircleAll queries.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <random>

#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Builds one arena twice from the same random seed, once as engine objects and once as plain Box2D
// bodies, and times steps of both in turn. Each Step advances its world and then carries bullets
// that left the square of half width 40 over to the opposite side. SecondsPerStep works on either
// type, and StepRatio sums the results and reports ours over bare. The query benchmark uses the
// engine's arena alone. Both constructors must draw random numbers in the same order, or the two
// sides no longer hold the same layout.
constexpr float kHalfArena = 40.0f;
// 50 steps a second; a bullet at speed 40 covers 0.8 units in one.
constexpr float kStep = 0.02f;
constexpr int kFighters = 50;
constexpr int kPickups = 300;
constexpr int kBullets = 200;

// The tally is static, shared by all fighters and pickups, and grows on the first contact and on
// every stay, so whoever reports it must reset it first.
class Counter : public Engine::Behaviour {
 public:
  void OnTriggerEnter2D(Engine::Collider2D&) override { ++contacts; }
  void OnTriggerStay2D(Engine::Collider2D&) override { ++contacts; }
  inline static long contacts = 0;
};

// Shifts by the full width of 80 once: 40.5 becomes -39.5 and -41 becomes 39. Once is enough as
// long as a bullet moves less than that per step.
float Wrap(float v) {
  return v > kHalfArena ? v - 2 * kHalfArena : (v < -kHalfArena ? v + 2 * kHalfArena : v);
}

enum class Bullets { With, Without };

struct Arena {
  Engine::EngineContext context;  // a fresh engine for each benchmark, gone with the arena
  std::vector<Engine::GameObject*> bullets;

  explicit Arena(Bullets withBullets) {
    Engine::World::Get().CreateScene("Bench", -1);
    std::mt19937 random(7);
    // The margin of 2 keeps starting coordinates within 38 of the centre, clear of the walls even
    // for the largest radius, 0.5. The angle covers a full turn.
    std::uniform_real_distribution<float> place(-kHalfArena + 2, kHalfArena - 2), speed(-5, 5),
        angle(0, 6.283f);
    auto* walls = Engine::GameObject::Create("Walls");
    walls->AddComponent<Engine::EdgeCollider2D>()->setPoints({{-kHalfArena, -kHalfArena},
                                                              {kHalfArena, -kHalfArena},
                                                              {kHalfArena, kHalfArena},
                                                              {-kHalfArena, kHalfArena}});
    // Closes the fourth side, from the last point back to the first. The field is set directly, so
    // Refresh follows.
    walls->GetComponent<Engine::EdgeCollider2D>()->m_loop = true;
    walls->GetComponent<Engine::EdgeCollider2D>()->Refresh();
    for (int i = 0; i < kFighters; ++i) {
      auto* fighter = Engine::GameObject::Create("Fighter");
      fighter->transform().setPosition({place(random), place(random)});
      auto* body = fighter->AddComponent<Engine::Rigidbody2D>();
      fighter->AddComponent<Engine::CircleCollider2D>()->setRadius(0.5f);
      fighter->AddComponent<Counter>();
      body->setVelocity({speed(random), speed(random)});
    }
    // No Rigidbody2D here: pickups stand still, as the default static bodies do in BareArena.
    for (int i = 0; i < kPickups; ++i) {
      auto* pickup = Engine::GameObject::Create("Coin");
      pickup->transform().setPosition({place(random), place(random)});
      auto* circle = pickup->AddComponent<Engine::CircleCollider2D>();
      circle->setRadius(0.3f);
      circle->setIsTrigger(true);
      pickup->AddComponent<Counter>();
    }
    // Bullets come last, so leaving them out does not change the numbers drawn for fighters and
    // pickups. With Bullets::Without the vector stays empty and Step has nothing to wrap.
    for (int i = 0; withBullets == Bullets::With && i < kBullets; ++i) {
      auto* bullet = Engine::GameObject::Create("Bullet");
      bullet->transform().setPosition({place(random), place(random)});
      auto* body = bullet->AddComponent<Engine::Rigidbody2D>();
      auto* circle = bullet->AddComponent<Engine::CircleCollider2D>();
      circle->setRadius(0.1f);
      circle->setIsTrigger(true);
      // At 0.8 units a step, a bullet of diameter 0.2 could pass a pickup between two positions if
      // only those were tested.
      body->setCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
      const float a = angle(random);
      body->setVelocity({40 * std::cos(a), 40 * std::sin(a)});
      bullets.push_back(bullet);
    }
  }
  void Step() {
    Engine::PhysicsWorld::Get().Step(kStep);
    for (auto* bullet : bullets) {
      const glm::vec2 p = bullet->transform().position();
      if (std::abs(p.x) > kHalfArena || std::abs(p.y) > kHalfArena)
        bullet->transform().setPosition({Wrap(p.x), Wrap(p.y)});
    }
  }
};

// The same bodies in a plain Box2D world, moved the way a game without our layer would move them.
struct BareArena {
  b2World world{b2Vec2(0, 0)};
  std::vector<b2Body*> bullets;

  explicit BareArena(Bullets withBullets) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-kHalfArena + 2, kHalfArena - 2), speed(-5, 5),
        angle(0, 6.283f);
    b2BodyDef wallDef;
    b2Body* walls = world.CreateBody(&wallDef);
    const b2Vec2 corners[] = {{-kHalfArena, -kHalfArena},
                              {kHalfArena, -kHalfArena},
                              {kHalfArena, kHalfArena},
                              {-kHalfArena, kHalfArena}};
    // The modulo closes the square: for i = 3 the edge runs from corner 3 to corner 0.
    for (int i = 0; i < 4; ++i) {
      b2EdgeShape edge;
      edge.SetTwoSided(corners[i], corners[(i + 1) % 4]);
      walls->CreateFixture(&edge, 0);
    }
    // CreateFixture copies the shape, so the local shapes below may go out of scope after it.
    const auto circle = [](float r) {
      b2CircleShape shape;
      shape.m_radius = r;
      return shape;
    };
    for (int i = 0; i < kFighters; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = {place(random), place(random)};
      def.linearVelocity = {speed(random), speed(random)};
      const b2CircleShape shape = circle(0.5f);
      world.CreateBody(&def)->CreateFixture(&shape, 1);
    }
    for (int i = 0; i < kPickups; ++i) {
      b2BodyDef def;
      def.position = {place(random), place(random)};
      const b2CircleShape shape = circle(0.3f);
      b2FixtureDef fixture;
      fixture.shape = &shape;
      fixture.isSensor = true;
      world.CreateBody(&def)->CreateFixture(&fixture);
    }
    for (int i = 0; withBullets == Bullets::With && i < kBullets; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = {place(random), place(random)};
      const float a = angle(random);
      def.linearVelocity = {40 * std::cos(a), 40 * std::sin(a)};
      const b2CircleShape shape = circle(0.1f);
      b2FixtureDef fixture;
      fixture.shape = &shape;
      fixture.isSensor = true;
      bullets.push_back(world.CreateBody(&def));
      bullets.back()->CreateFixture(&fixture);
    }
  }
  void Step() {
    world.Step(kStep, 8, 3);
    for (b2Body* bullet : bullets) {
      // Same wrap as in Arena, so its cost is in both times. The angle is set to 0, which makes no
      // difference to a circle.
      const b2Vec2 p = bullet->GetPosition();
      if (std::abs(p.x) > kHalfArena || std::abs(p.y) > kHalfArena)
        bullet->SetTransform({Wrap(p.x), Wrap(p.y)}, 0);
    }
  }
};

template <typename World>
double SecondsPerStep(World& world, int steps) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < steps; ++i) world.Step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / steps;
}

void StepRatio(benchmark::State& state, Bullets withBullets) {
  // The tally outlives the arenas, so the count of an earlier benchmark would be carried into this
  // one.
  Counter::contacts = 0;
  Arena ours(withBullets);
  BareArena bare(withBullets);
  for (int i = 0; i < 50; ++i) {  // warm up: contacts made, allocators grown
    ours.Step();
    bare.Step();
  }
  double oursTotal = 0, bareTotal = 0;
  for (auto _ : state) {
    // Short turns of 20 steps each, so a slow spell of the machine tends to fall on both sides.
    // With 20 iterations each side has 400 timed steps, and equal counts let the totals be divided
    // directly.
    oursTotal += SecondsPerStep(ours, 20);
    bareTotal += SecondsPerStep(bare, 20);
  }
  state.counters["ratio"] = oursTotal / bareTotal;
  state.counters["touchingPairs"] = static_cast<double>(Engine::PhysicsWorld::Get().touchingPairCount());
  // Includes the 50 warm-up steps, so after 400 timed steps it covers 450.
  state.counters["callbacks"] = benchmark::Counter(static_cast<double>(Counter::contacts));
}
void BM_StepRatio(benchmark::State& state) {
  StepRatio(state, Bullets::With);
}
BENCHMARK(BM_StepRatio)->Unit(benchmark::kMillisecond)->Iterations(20);
void BM_StepRatioLikeForLike(benchmark::State& state) {
  StepRatio(state, Bullets::Without);
}
BENCHMARK(BM_StepRatioLikeForLike)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OverlapCircleAll(benchmark::State& state) {
  Arena ours(Bullets::With);
  ours.Step();
  std::mt19937 random(3);
  std::uniform_real_distribution<float> place(-kHalfArena, kHalfArena);
  std::vector<glm::vec2> centres(1000);
  for (auto& c : centres) c = {place(random), place(random)};
  std::size_t found = 0;
  for (auto _ : state) {
    for (const glm::vec2 c : centres) found += Engine::Physics2D::OverlapCircleAll(c, 5.0f).size();
  }
  // Rate with invert gives time per query: 10 iterations are 10,000 queries, and 0.05 s over them
  // is 5 microseconds.
  state.counters["perQuery"] = benchmark::Counter(static_cast<double>(state.iterations() * centres.size()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["foundPerQuery"] =
      static_cast<double>(found) / static_cast<double>(state.iterations() * centres.size());
}
BENCHMARK(BM_OverlapCircleAll)->Unit(benchmark::kMillisecond);

}  // namespace
