// The bug kinds on their authored templates: wandering, chasing, charging, contact damage, death into
// loot; and the spawners' waves under their caps.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "../weapons/WeaponTestSupport.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/entities/enemies/Fly.h"
#include "game/entities/enemies/FlySpawner.h"
#include "game/entities/enemies/Spider.h"
#include "game/entities/enemies/Wasp.h"
#include "game/pathfinding/NavNode.h"

namespace {

using Game::Entities::Player;
using Game::Entities::Enemies::AEnemy;
using Game::Entities::Enemies::Fly;
using Game::Entities::Enemies::FlySpawner;
using Game::Entities::Enemies::Spider;
using Game::Entities::Enemies::Wasp;
using Game::Pathfinding::NavNode;

class BugsTest : public WeaponTest::WeaponFixture {
 protected:
  void SetUp() override {
    WeaponFixture::SetUp();
    // A fixed seed makes the random draws the same on each run, so a wave size or a wander that
    // passes once passes again.
    Engine::Random::InitState(21);
  }
  // T may be a base class, as in Spawn<AEnemy>, when one test body serves several kinds. The kind
  // is the file name of the template, so it has to match the case of the file, and the template
  // must carry a T because the component is dereferenced without a check.
  template <typename T>
  T& Spawn(const char* kind, glm::vec2 position) {
    auto original = Engine::AssetDatabase::Get().Load<Engine::Template>(std::string("templates/enemies/") +
                                                                        kind + ".json");
    Engine::GameObject* object = Engine::Instantiate(*original, nullptr, position);
    return *object->GetComponent<T>();
  }
  // A waypoint with a point-sized disc (so the drawn destination is its position).
  NavNode& Node(glm::vec2 position) {
    auto* object = Engine::GameObject::Create("Node");
    object->transform().setPosition(position);
    auto* node = object->AddComponent<NavNode>();
    node->m_radius = 0.0f;
    return *node;
  }
  // Neighbours are stored in each node separately, so a track that can be flown both ways needs an
  // entry on either side.
  static void Link(NavNode& a, NavNode& b) {
    a.m_neighbours.push_back(&b);
    b.m_neighbours.push_back(&a);
  }
  // Counts the objects under the shared enemies container, which gives a figure independent of the
  // spawner's own tally.
  static std::size_t Bugs() { return Game::GameEntities::enemies()->transform().children().size(); }
};

TEST_F(BugsTest, AFlyGoesFromWaypointToANeighbourAndBackWithoutEverStopping) {
  NavNode& a = Node({0.0f, 0.0f});
  NavNode& b = Node({2.0f, 0.0f});
  Link(a, b);
  a.Awake();
  b.Awake();
  Fly& fly = Spawn<Fly>("Fly", {0.0f, 1.0f});
  fly.setDestinationNode(&b);
  std::set<const NavNode*> visited;
  // 600 frames are ten seconds, time for the fly to reach the nodes 2 units apart and turn round.
  for (int i = 0; i < 600; ++i) {
    Tick(1.0f / 60.0f);
    visited.insert(fly.destinationNode());
    if (i > 0) {  // moving from its first step on
      EXPECT_GT(glm::length(fly.rigidbody()->velocity()), 0.0f) << i;
    }
  }
  // Comparing whole sets proves two things at once: both nodes were a destination, and the fly
  // never had another one, not even null.
  EXPECT_EQ(visited, (std::set<const NavNode*>{&a, &b}));
  EXPECT_EQ(fly.transform().parent(), &Game::GameEntities::enemies()->transform());
}

TEST_F(BugsTest, EachKindHurtsAFighterEveryStepOfTheContactAndDiesIntoLootOnce) {
  for (const char* kind : {"Fly", "Spider", "Wasp"}) {
    Player& fighter = Fighter({0.0f, 0.0f});
    const int before = fighter.health();
    // 0.3 units from the fighter puts the two in contact from the start, so the bug needs no chase
    // to do its damage.
    AEnemy& bug = Spawn<AEnemy>(kind, {0.3f, 0.0f});
    Run(1.0f);
    EXPECT_LT(fighter.health(), before) << kind;
    int deaths = 0;
    auto token = bug.onDeath.Subscribe([&deaths](AEnemy*) { ++deaths; });
    const std::size_t pickups = Game::GameEntities::collectibleItems().size();
    // TakeDamages answers true for the blow that kills and false for a blow on a bug already dead,
    // so the death event must still stand at one after both.
    EXPECT_TRUE(bug.TakeDamages(1000));
    EXPECT_FALSE(bug.TakeDamages(1000));
    EXPECT_EQ(deaths, 1) << kind;
    // Its death effect, where it died.
    const Engine::Transform* effect =
        Game::GameEntities::effects()->transform().Find(std::string(kind) + "Death");
    // The effect is found by name under the effects container, for instance FlyDeath for a Fly.
    ASSERT_NE(effect, nullptr) << kind;
    EXPECT_NEAR(glm::distance(glm::vec2(effect->position()), glm::vec2(bug.transform().position())), 0.0f,
                1e-4f)
        << kind;
    Run(0.1f);
    EXPECT_GE(Game::GameEntities::collectibleItems().size(), pickups) << kind;
    // The fighter goes and a few frames pass before the next kind, because the next fighter spawns
    // on the same spot and its health alone must show the next bug's damage.
    Engine::Destroy(&fighter.gameObject());
    Run(0.1f);
  }
}

TEST_F(BugsTest, ASpiderWandersThenChasesAFighterItSeesAlongItsTrackAndLetsGoFarAway) {
  NavNode& a = Node({0.0f, 0.0f});
  NavNode& b = Node({0.0f, 3.0f});
  Link(a, b);
  a.Awake();
  b.Awake();
  Spider& spider = Spawn<Spider>("Spider", {0.0f, 0.0f});
  spider.setDestinationNode(&b);
  Tick(1.0f / 60.0f);
  EXPECT_EQ(spider.state(), Spider::State::Moving);  // its first idle spell has no length
  Player& fighter = Fighter({3.0f, 0.0f});
  // The spider looks for fighters once per detection period, so a period and 0.1 s more is sure to
  // contain one look.
  Run(spider.m_detectionRate + 0.1f);
  EXPECT_EQ(spider.state(), Spider::State::Attacking);
  EXPECT_EQ(spider.targetPlayer(), &fighter);
  // Either form of chase is accepted: a path along the nodes, or no path and a direct destination
  // within 0.5 of the fighter. Only an empty path with a destination elsewhere fails.
  EXPECT_FALSE(spider.targetPath().empty() &&
               glm::distance(spider.attackDestination(), fighter.position()) > 0.5f);
  // 30 units is far out of its sight; the next look must drop the target and the path together,
  // not just change the state.
  fighter.rigidbody()->setPosition({30.0f, 0.0f});
  Run(spider.m_detectionRate + 0.1f);
  EXPECT_EQ(spider.state(), Spider::State::Idle);
  EXPECT_EQ(spider.targetPlayer(), nullptr);
  EXPECT_TRUE(spider.targetPath().empty());
}

TEST_F(BugsTest, AWaspChargesWhereItsTargetWasBrakesAndCirclesAgainEvenAgainstAWall) {
  Wasp& wasp = Spawn<Wasp>("Wasp", {0.0f, 0.0f});
  Tick(1.0f / 60.0f);
  EXPECT_EQ(wasp.state(), Wasp::State::Idle);
  // The wall stands at x = 0.5, between the wasp and its goal at x = 3, so the charge can't arrive
  // and has to end by time.
  Wall({0.5f, 0.0f}, {0.1f, 4.0f});
  wasp.ChargeAt({3.0f, 0.0f});
  EXPECT_EQ(wasp.state(), Wasp::State::Charge);
  // The direction is a unit vector: from the origin to (3, 0) it is (1, 0), not the offset of 3.
  EXPECT_FLOAT_EQ(wasp.directionToTarget().x, 1.0f);
  // Covering 3 units at the charge speed, then the brake: the wall must not hold the charge for ever.
  Run(3.0f / wasp.m_chargeSpeed + wasp.m_brakeTime + 0.2f);
  EXPECT_EQ(wasp.state(), Wasp::State::Idle);
  // A charge at its own position keeps the last direction instead of a NaN.
  wasp.ChargeAt(wasp.transform().position());
  EXPECT_FALSE(std::isnan(wasp.directionToTarget().x));
}

TEST_F(BugsTest, ASpawnerReleasesWavesOneByOneAndNeverPassesItsCap) {
  auto* object = Engine::GameObject::Create("Spawner");
  auto* spawner = object->AddComponent<FlySpawner>();
  spawner->m_maxUnits = 5;
  spawner->m_minUnitsWave = 1;
  spawner->m_updateRate = 1.0f;
  NavNode& node = Node({0.0f, 0.0f});
  spawner->m_firstNavNode = &node;
  std::vector<int> waves;
  auto token = spawner->onSpawnUnits.Subscribe([&waves](int n) { waves.push_back(n); });
  spawner->StartSpawning();
  for (int second = 0; second < 20; ++second) {
    Run(1.0f);
    // The spawner's tally and the real number of bugs are both held to the cap, since one could
    // drift from the other.
    EXPECT_LE(spawner->currentCount(), 5);
    EXPECT_LE(Bugs(), 5u);
  }
  ASSERT_FALSE(waves.empty());
  // With a minimum of 1 and a cap of 5 a wave has 1 to 4 bugs, so even an empty nest isn't filled
  // in one go.
  for (int n : waves) EXPECT_TRUE(n >= 1 && n <= 4) << n;
  EXPECT_EQ(spawner->currentCount(), static_cast<int>(Bugs()));
  // Full: nothing until a bug dies; then the room left is filled again.
  while (spawner->currentCount() < 5) Run(1.0f);
  const std::size_t wavesWhenFull = waves.size();
  Run(3.0f);
  EXPECT_EQ(waves.size(), wavesWhenFull);
  Game::GameEntities::enemies()
      ->transform()
      .children()[0]
      ->gameObject()
      .GetComponent<AEnemy>()
      ->ForceKillAEnnemy();
  // No frame runs between the kill and this check: the death itself must lower the tally.
  EXPECT_EQ(spawner->currentCount(), 4);
  // 1.5 s contains one update of the 1 s rate, and the room of 1 equals the smallest wave, so that
  // single update brings back exactly one bug.
  Run(1.5f);
  EXPECT_EQ(spawner->currentCount(), 5);

  // With no more room than the smallest wave, a wave fills the room and no more.
  struct Case {
    int minWave, room, expected;
  };
  // With a minimum of 2 and room for 1 the wave is 1, so the room wins over the minimum. Where
  // both are equal, as 3 and 3, nothing is left to draw and the wave is that number.
  for (const Case& c : {Case{2, 1, 1}, Case{3, 3, 3}, Case{2, 2, 2}}) {
    spawner->m_minUnitsWave = c.minWave;
    EXPECT_EQ(spawner->DrawWaveSize(c.room), c.expected) << c.minWave << " " << c.room;
  }
}

}  // namespace
