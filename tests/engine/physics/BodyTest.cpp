// Rigidbody2D: transforms and bodies in sync both ways, forces and drag, and bullets that do not tunnel.
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace PhysicsTest {
namespace {

using Engine::Rigidbody2D;
using ::testing::Contains;
using ::testing::ElementsAre;

class BodyTest : public PhysicsFixture {};

// At 0.02 s per step, 5 units/s covers 0.1 units a step, so ten steps end at x = 1. The single
// step after the teleport starts from the written position and adds its own 0.1, giving -19.9. The
// body is checked as well as the transform, since the two must agree after the jump.
TEST_F(BodyTest, SimulationMovesTheTransformAndMovingTheTransformTeleports) {
  auto* ball = Ball("Ball", {0, 0});
  auto* body = ball->GetComponent<Rigidbody2D>();
  body->setVelocity({5, 0});
  Steps(10);  // 0.2 s
  EXPECT_NEAR(ball->transform().position().x, 1.0f, 1e-3f);
  ball->transform().setPosition({-20, 3});
  Steps(1);
  EXPECT_NEAR(ball->transform().position().x, -20.0f + 0.1f, 1e-3f);
  EXPECT_NEAR(body->position().y, 3.0f, 1e-4f);
  EXPECT_NEAR(body->velocity().x, 5.0f, 1e-4f);  // a teleport keeps the motion
}

TEST_F(BodyTest, ForceWithDragReachesTheTopSpeedForceOverDrag) {
  // What the fighter relies on: a constant force against linear drag settles at force / (mass * drag).
  auto* body = Ball("Fighter", {0, 0})->GetComponent<Rigidbody2D>();
  // The top speed here is 40 / (2 * 5) = 4. The force is added again before each step because it
  // acts for one step only, and 200 steps are 4 s, many times the 0.2 s over which this drag
  // works. The tolerance of 0.5 leaves room for the integration in steps.
  body->setMass(2.0f);
  body->setDrag(5.0f);
  for (int i = 0; i < 200; ++i) {
    body->AddForce({40, 0});
    Steps(1);
  }
  EXPECT_NEAR(body->velocity().x, 4.0f, 0.5f);
  body->setVelocity({0, 0});
  // An impulse changes the velocity by impulse / mass, 6 / 2 = 3, and it does so at once: the
  // velocity is read without a step in between.
  body->AddForce({6, 0}, Engine::ForceMode2D::Impulse);
  EXPECT_NEAR(body->velocity().x, 3.0f, 1e-4f);
}

TEST_F(BodyTest, ValuesSetBeforeTheBodyExistsAreKept) {
  auto* object = Make("Late", {0, 0});
  // The object is inactive while its components are added and the velocity is set, so the value
  // has to be kept until activation. Five steps at 10 units/s are 0.2 units each, hence y = 1.
  object->SetActive(false);
  auto* body = object->AddComponent<Rigidbody2D>();
  object->AddComponent<Engine::CircleCollider2D>();
  body->setVelocity({0, 10});
  object->SetActive(true);
  Steps(5);
  EXPECT_NEAR(object->transform().position().y, 1.0f, 1e-3f);
}

TEST_F(BodyTest, InterpolationBlendsTheLastTwoSteps) {
  auto* body = Ball("Ball", {0, 0})->GetComponent<Rigidbody2D>();
  body->setVelocity({10, 0});
  Steps(1);
  // The step moved the body from x = 0 to 0.2, and a factor of 0.5 asks for the point halfway,
  // 0.1. The factor is written after the step so that it applies to those two positions.
  Engine::Time::state().fixedInterpolation = 0.5f;
  EXPECT_NEAR(body->interpolatedPosition().x, 0.1f, 1e-4f);
}

TEST_F(BodyTest, FastTriggerBulletNeverTunnelsThroughAThinTarget) {
  // 300 units/s is 6 units per step, far past Box2D's 2-unit cap and 60 times the target's width.
  auto* target = TriggerBox("Target", {10, 0}, {0.1f, 2});
  (void)target;
  auto* bullet = Ball("Bullet", {0, 0}, 0.1f, true);
  auto* body = bullet->GetComponent<Rigidbody2D>();
  body->setCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
  body->setVelocity({300, 0});
  EXPECT_TRUE(body->isFastSensor());
  // The steps end at x = 6, 12 and 18, while the target spans only 9.95 to 10.05. The bullet
  // therefore overlaps it at no step's end, and the contact can only come from checking the path
  // between 6 and 12. Enter is followed directly by Exit, without a Stay.
  Steps(3);
  EXPECT_NEAR(bullet->transform().position().x, 18.0f, 1e-3f);  // not capped
  EXPECT_THAT(TakeLog(), ElementsAre("Target:TriggerEnter:Bullet", "Bullet:TriggerEnter:Target",
                                     "Target:TriggerExit:Bullet", "Bullet:TriggerExit:Target"));
  // Bullets among bullets are ignored by the collision matrix, also in the sweep.
  bullet->setLayer(Engine::TagsAndLayers::NameToLayer("Bullets"));
  auto* other = Ball("Other", {30, 0}, 0.3f, true);
  other->setLayer(Engine::TagsAndLayers::NameToLayer("Bullets"));
  // From 25 the first step ends at 31 and passes right over the other bullet at 30, so an empty
  // log shows that the sweep skipped the pair and not that the two missed each other.
  bullet->transform().setPosition({25, 0});
  Steps(2);
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(BodyTest, ALongFlightKeepsTheBulletsTransformMoving) {
  auto* bullet = Ball("Bullet", {0, 0}, 0.1f, true);
  auto* body = bullet->GetComponent<Rigidbody2D>();
  body->setCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
  // At 0.1 units per step, 100 steps give x = 10. Transform and body are both compared, as one
  // could stop following while the other moves on.
  body->setVelocity({5, 0});
  Steps(100);  // two seconds: long past the time an idle Box2D body falls asleep
  EXPECT_NEAR(bullet->transform().position().x, 10.0f, 1e-3f);
  EXPECT_NEAR(body->position().x, 10.0f, 1e-3f);
}

TEST_F(BodyTest, FastBulletStayingInsideGetsStayThenExit) {
  TriggerBox("Cloud", {5, 0}, {8, 2});
  auto* bullet = Ball("Bullet", {0, 0}, 0.1f, true);
  auto* body = bullet->GetComponent<Rigidbody2D>();
  body->setCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
  body->setVelocity({100, 0});  // 2 units per step: in the cloud for steps 1 to 4
  // The cloud spans x = 1 to 9 and the steps end at 2, 4, 6, 8, 10 and 12, so the bullet is
  // outside from the fifth on. Only the first call, the last call and the presence of a Stay are
  // checked; the number of Stays is left open.
  Steps(6);
  const auto log = TakeLog();
  EXPECT_EQ(log.front(), "Cloud:TriggerEnter:Bullet");
  EXPECT_THAT(log, Contains("Cloud:TriggerStay:Bullet"));
  EXPECT_EQ(log.back(), "Bullet:TriggerExit:Cloud");
}

TEST_F(BodyTest, ContinuousSolidBodyIsStoppedByAThinWall) {
  auto* wall = Make("Wall", {5, 0});
  wall->AddComponent<Engine::BoxCollider2D>()->setSize({0.1f, 4});
  auto* ball = Ball("Ball", {0, 0}, 0.1f);
  auto* body = ball->GetComponent<Rigidbody2D>();
  body->setCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
  // This is 1.8 units per step, so without the wall the third step would go from 3.6 to 5.4. With
  // a radius of 0.1 the ball touches the wall (4.95 to 5.05) at neither end, so only continuous
  // detection can stop it.
  body->setVelocity({90, 0});
  Steps(5);
  EXPECT_LT(ball->transform().position().x, 5.0f);
}

TEST_F(BodyTest, RemovingTheBodyMakesItsCollidersStatic) {
  auto* ball = Ball("Ball", {2, 0});
  auto* collider = ball->GetComponent<Engine::Collider2D>();
  EXPECT_NE(collider->attachedRigidbody(), nullptr);
  // Disabling the body is enough to detach the collider. The collider itself stays in the world,
  // which the point query at the ball's centre confirms.
  ball->GetComponent<Rigidbody2D>()->setEnabled(false);
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  EXPECT_EQ(Engine::Physics2D::OverlapPoint({2, 0}), collider);
}

TEST_F(BodyTest, CollisionMatrixRejectsUnknownLayers) {
  const nlohmann::json project =
      nlohmann::json::parse(R"({"collisionMatrix": {"ignore": [["Walls", "Wals"]]}})");
  // The error is caught by hand because its text matters too: it must quote the misspelt layer.
  // FAIL returns from the test if nothing was thrown.
  try {
    Engine::PhysicsWorld::Get().LoadCollisionMatrix(project, "project.json");
    FAIL() << "an unknown layer must be rejected";
  } catch (const Engine::LoadError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("\"Wals\""));
  }
  // A matrix that is an array instead of an object must end in the same error type.
  EXPECT_THROW(Engine::PhysicsWorld::Get().LoadCollisionMatrix(
                   nlohmann::json::parse(R"({"collisionMatrix": [1]})"), "p"),
               Engine::LoadError);
}

}  // namespace
}  // namespace PhysicsTest
