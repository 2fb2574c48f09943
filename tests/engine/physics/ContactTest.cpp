// Trigger and collision callbacks: the enter/stay/exit sequences the game's pickups, bullets and chests
// rely on, including the awkward cases (destroyed or disabled sides, creation inside a callback).
#include <gmock/gmock.h>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace PhysicsTest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using Engine::GameObject;

class ContactTest : public PhysicsFixture {};

struct TriggerCase {
  const char* name;
  // Runs after the ball has entered the chest's trigger and stayed for one step.
  std::function<void(GameObject& chest, GameObject& ball)> act;
  std::vector<std::string> expected;  // calls in the two steps after `act`
};

class TriggerSequenceTest : public PhysicsFixture, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerSequenceTest, EnterStayThenWhatTheCaseDoes) {
  GameObject* chest = TriggerBox("Chest", {0, 0}, {2, 2});
  GameObject* ball = Ball("Ball", {10, 0});
  Steps(1);
  EXPECT_THAT(TakeLog(), IsEmpty());
  ball->transform().setPosition({0.5f, 0});
  Steps(2);
  EXPECT_THAT(TakeLog(), ElementsAre("Chest:TriggerEnter:Ball", "Ball:TriggerEnter:Chest",
                                     "Chest:TriggerStay:Ball", "Ball:TriggerStay:Chest"));
  GetParam().act(*chest, *ball);
  Steps(2);
  EXPECT_EQ(TakeLog(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerSequenceTest,
    ::testing::Values(
        TriggerCase{"Continues",
                    [](GameObject&, GameObject&) {},
                    {"Chest:TriggerStay:Ball", "Ball:TriggerStay:Chest", "Chest:TriggerStay:Ball",
                     "Ball:TriggerStay:Chest"}},
        TriggerCase{"Ends",
                    [](GameObject&, GameObject& ball) {
                      ball.transform().setPosition({10, 0});
                    },
                    {"Chest:TriggerExit:Ball", "Ball:TriggerExit:Chest"}},
        // Destroy waits for the end of the frame: the other side still hears Stay in that frame's step,
        // then its Exit when the object goes; the destroyed side hears nothing after the request.
        TriggerCase{"BallDestroyed",
                    [](GameObject&, GameObject& ball) { Engine::Destroy(&ball); },
                    {"Chest:TriggerStay:Ball", "Chest:TriggerExit:Ball"}},
        TriggerCase{"ChestDestroyed",
                    [](GameObject& chest, GameObject&) { Engine::Destroy(&chest); },
                    {"Ball:TriggerStay:Chest", "Ball:TriggerExit:Chest"}},
        // A disabled collider ends its pairs at once; its object's behaviours are still live and hear it.
        TriggerCase{
            "BallColliderDisabled",
            [](GameObject&, GameObject& ball) { ball.GetComponent<Engine::Collider2D>()->setEnabled(false); },
            {"Chest:TriggerExit:Ball", "Ball:TriggerExit:Chest"}},
        TriggerCase{"ChestDeactivated",
                    [](GameObject& chest, GameObject&) { chest.SetActive(false); },
                    {"Ball:TriggerExit:Chest"}},
        TriggerCase{"BallSimulationOff",
                    [](GameObject&, GameObject& ball) {
                      ball.GetComponent<Engine::Rigidbody2D>()->setSimulated(false);
                    },
                    {"Chest:TriggerExit:Ball", "Ball:TriggerExit:Chest"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ContactTest, TriggerCreatedInsideAnotherEntersAtTheNextStep) {
  TriggerBox("Zone", {0, 0}, {4, 4});
  Steps(1);
  Ball("Spark", {0, 0}, 0.2f, true);
  EXPECT_THAT(TakeLog(), IsEmpty());
  Steps(1);
  EXPECT_THAT(TakeLog(), ElementsAre("Zone:TriggerEnter:Spark", "Spark:TriggerEnter:Zone"));
}

TEST_F(ContactTest, ObjectsCreatedAndDestroyedInsideACallbackAreSafe) {
  GameObject* zone = TriggerBox("Zone", {0, 0}, {4, 2});
  GameObject* spawned = nullptr;
  zone->GetComponent<Probe>()->onTriggerEnter = [&](Probe&, Engine::Collider2D& other) {
    if (other.gameObject().name() == "Child") return;
    Engine::Destroy(&other.gameObject());
    if (!spawned) spawned = Ball("Child", {0, 0}, 0.3f);
  };
  Ball("First", {-1, 0}, 0.4f);
  Ball("Second", {1, 0}, 0.4f);
  Steps(1);
  // Both entered in the same step; each was destroyed by the zone's first call to it, so neither hears
  // its own Enter, and both leave at the end of the frame. The ball made in the callback enters next step.
  // (Box2D orders the two pairs of one step as it likes.)
  const auto log = TakeLog();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_THAT(std::vector(log.begin(), log.begin() + 2),
              UnorderedElementsAre("Zone:TriggerEnter:First", "Zone:TriggerEnter:Second"));
  EXPECT_THAT(std::vector(log.begin() + 2, log.end()),
              UnorderedElementsAre("Zone:TriggerExit:First", "Zone:TriggerExit:Second"));
  Steps(1);
  EXPECT_THAT(TakeLog(), ElementsAre("Zone:TriggerEnter:Child", "Child:TriggerEnter:Zone"));
  ASSERT_NE(spawned, nullptr);
}

TEST_F(ContactTest, RestingBodyHearsStayEveryStepWhileAsleep) {
  TriggerBox("Chest", {0, 0}, {3, 3});
  GameObject* fighter = Ball("Fighter", {0, 0});
  Steps(100);  // two seconds: Box2D puts a still body to sleep after half a second
  EXPECT_TRUE(fighter->GetComponent<Engine::Rigidbody2D>()->IsSleeping());
  const auto log = TakeLog();
  const auto stays = std::count(log.begin(), log.end(), "Chest:TriggerStay:Fighter");
  EXPECT_EQ(stays, 99);
  Steps(1);
  EXPECT_THAT(TakeLog(), ElementsAre("Chest:TriggerStay:Fighter", "Fighter:TriggerStay:Chest"));
}

// A pickup dropped at a resting fighter's feet: the fighter's body sleeps and the trigger has no body of
// its own, yet they must meet, whichever way the trigger comes.
TEST_F(ContactTest, ATriggerLaidEnabledOrMovedOntoASleepingBodyEntersAtTheNextStep) {
  const std::vector<std::pair<const char*, std::function<GameObject*()>>> ways = {
      {"laid",
       [] {
         return TriggerBox("Coin", {0, 0}, {1, 1});
       }},
      {"enabled",
       [this] {
         GameObject* coin = TriggerBox("Coin", {0, 0}, {1, 1});
         coin->GetComponent<Engine::Collider2D>()->setEnabled(false);
         Steps(1);
         coin->GetComponent<Engine::Collider2D>()->setEnabled(true);
         return coin;
       }},
      {"moved",
       [this] {
         GameObject* coin = TriggerBox("Coin", {5, 0}, {1, 1});
         Steps(1);
         coin->transform().setPosition({0, 0});
         return coin;
       }},
  };
  for (const auto& [way, bring] : ways) {
    SCOPED_TRACE(way);
    GameObject* fighter = Ball("Fighter", {0, 0});
    Steps(100);
    ASSERT_TRUE(fighter->GetComponent<Engine::Rigidbody2D>()->IsSleeping());
    GameObject* coin = bring();
    TakeLog();
    Steps(1);
    EXPECT_THAT(TakeLog(), UnorderedElementsAre("Coin:TriggerEnter:Fighter", "Fighter:TriggerEnter:Coin"));
    Engine::Destroy(fighter);
    Engine::Destroy(coin);
    Steps(1);
    TakeLog();
  }
}

TEST_F(ContactTest, CallbacksReachTheBodyObjectOfAChildCollider) {
  GameObject* player = Make("Player", {10, 0});
  player->AddComponent<Engine::Rigidbody2D>();
  player->AddComponent<Probe>();
  GameObject* feet = GameObject::Create("Feet", &player->transform());
  feet->transform().setLocalPosition({0, -1});
  feet->AddComponent<Engine::CircleCollider2D>()->setRadius(0.3f);
  feet->AddComponent<Probe>();
  TriggerBox("Coin", {0, -1}, {1, 1});
  EXPECT_EQ(feet->GetComponent<Engine::Collider2D>()->attachedRigidbody(),
            player->GetComponent<Engine::Rigidbody2D>());
  Steps(1);
  player->transform().setPosition({0, 0});
  Steps(1);
  EXPECT_THAT(TakeLog(),
              ElementsAre("Feet:TriggerEnter:Coin", "Player:TriggerEnter:Coin", "Coin:TriggerEnter:Feet"));
}

TEST_F(ContactTest, CollisionReportsTheOtherSideAndANormalTowardsIt) {
  GameObject* wall = Make("Wall", {3, 0}, "Walls");
  wall->AddComponent<Engine::BoxCollider2D>()->setSize({1, 10});
  wall->AddComponent<Probe>();
  GameObject* ball = Ball("Ball", {0, 0});
  ball->GetComponent<Engine::Rigidbody2D>()->setVelocity({20, 0});
  Steps(10);
  const auto log = TakeLog();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "Wall:CollisionEnter:Ball");
  EXPECT_EQ(log[1], "Ball:CollisionEnter:Wall");
  const Engine::Collision2D& hit = ball->GetComponent<Probe>()->lastCollision;
  EXPECT_EQ(hit.otherCollider, wall->GetComponent<Engine::Collider2D>());
  EXPECT_EQ(hit.otherRigidbody, nullptr);
  EXPECT_EQ(hit.rigidbody, ball->GetComponent<Engine::Rigidbody2D>());
  EXPECT_NEAR(hit.contacts[0].normal.x, 1.0f, 1e-3f);
  EXPECT_LT(ball->transform().position().x, 2.5f);  // stopped by the wall
}

TEST_F(ContactTest, IgnoredLayersNeverTouch) {
  GameObject* a = Ball("A", {0, 0}, 0.5f, true);
  GameObject* b = Ball("B", {0.2f, 0}, 0.5f, true);
  a->setLayer(Engine::TagsAndLayers::NameToLayer("Bullets"));
  b->setLayer(Engine::TagsAndLayers::NameToLayer("Bullets"));
  a->GetComponent<Engine::Collider2D>()->Refresh();
  b->GetComponent<Engine::Collider2D>()->Refresh();
  GameObject* c = Ball("C", {-0.2f, 0}, 0.5f, true);
  Steps(1);
  EXPECT_THAT(TakeLog(), UnorderedElementsAre("A:TriggerEnter:C", "C:TriggerEnter:A", "B:TriggerEnter:C",
                                              "C:TriggerEnter:B"));
  (void)c;
}

}  // namespace
}  // namespace PhysicsTest
