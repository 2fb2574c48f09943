// Physics2D queries against a small known scene: layer masks and trigger inclusion in every query, and
// the geometry of ray and circle casts.
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace PhysicsTest {
namespace {

using Engine::Collider2D;
using Engine::LayerMask;
using Engine::Physics2D;
using Engine::QueryTriggers;

// Along the x axis: a wall box on "Walls" at x=5, a coin trigger circle on "Pickups" at x=3 and a
// plain crate box on "Default" at x=8, all on y=0.
class QueryTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    Make("Wall", {5, 0}, "Walls")->AddComponent<Engine::BoxCollider2D>()->setSize({1, 4});
    auto* coin = Make("Coin", {3, 0}, "Pickups")->AddComponent<Engine::CircleCollider2D>();
    coin->setRadius(0.5f);
    coin->setIsTrigger(true);
    Make("Crate", {8, 0})->AddComponent<Engine::BoxCollider2D>()->setSize({2, 2});
    Steps(1);
  }
  static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const Collider2D* c : colliders) names.push_back(c->gameObject().name());
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::string NameOf(const Collider2D* collider) {
    return collider ? collider->gameObject().name() : "none";
  }
  static LayerMask Mask(std::initializer_list<std::string_view> names) {
    return Engine::TagsAndLayers::GetMask(names);
  }
};

struct MaskCase {
  const char* name;
  LayerMask mask;
  QueryTriggers triggers;
  std::vector<std::string> overlap;  // OverlapCircleAll at (5, 0) radius 3.5
  std::string firstOnRay;            // Raycast from the origin along +x
  std::string firstOnCircleCast;     // CircleCast radius 0.25 from the origin along +x
  std::string atPoint;               // OverlapPoint at (3.1, 0)
};

class QueryMaskTest : public QueryTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(QueryMaskTest, EveryQueryHonoursTheMaskAndTriggerFlag) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({5, 0}, 3.5f, c.mask, c.triggers)), c.overlap);
  std::array<Collider2D*, 8> buffer{};
  const int count = Physics2D::OverlapCircleNonAlloc({5, 0}, 3.5f, buffer, c.mask, c.triggers);
  EXPECT_EQ(Names({buffer.begin(), buffer.begin() + count}), c.overlap);
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, c.mask, c.triggers).collider),
            c.firstOnRay);
  EXPECT_EQ(NameOf(Physics2D::CircleCast({0, 0}, 0.25f, {1, 0}, 100.0f, c.mask, c.triggers).collider),
            c.firstOnCircleCast);
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({3.1f, 0}, c.mask, c.triggers)), c.atPoint);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, QueryMaskTest,
    ::testing::Values(
        MaskCase{"Everything",
                 LayerMask::Everything(),
                 QueryTriggers::Include,
                 {"Coin", "Crate", "Wall"},
                 "Coin",
                 "Coin",
                 "Coin"},
        MaskCase{"IgnoringTriggers",
                 LayerMask::Everything(),
                 QueryTriggers::Ignore,
                 {"Crate", "Wall"},
                 "Wall",
                 "Wall",
                 "none"},
        MaskCase{"WallsOnly", LayerMask::Of(1), QueryTriggers::Include, {"Wall"}, "Wall", "Wall", "none"},
        MaskCase{"PickupsOnly", LayerMask::Of(2), QueryTriggers::Include, {"Coin"}, "Coin", "Coin", "Coin"},
        MaskCase{
            "DefaultOnly", LayerMask::Of(0), QueryTriggers::Include, {"Crate"}, "Crate", "Crate", "none"},
        MaskCase{"Nothing", LayerMask{0}, QueryTriggers::Include, {}, "none", "none", "none"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(QueryTest, GetMaskNamesLayersAndRejectsUnknownOnes) {
  EXPECT_EQ(Mask({"Walls", "Pickups"}).value, 0b110u);
  EXPECT_THROW((void)Mask({"Wals"}), Engine::LoadError);
}

TEST_F(QueryTest, RaycastReportsPointNormalDistanceAndFraction) {
  const auto hit = Physics2D::Raycast({0, 1}, {2, 0}, 10.0f, Mask({"Walls"}));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.fraction, 0.45f, 1e-4f);
  EXPECT_EQ(hit.rigidbody(), nullptr);
  EXPECT_FALSE(Physics2D::Raycast({0, 1}, {1, 0}, 4.0f, Mask({"Walls"})));  // too short
  EXPECT_FALSE(Physics2D::Raycast({0, 1}, {0, 0}));                         // no direction
  EXPECT_FALSE(Physics2D::Raycast({0, 3}, {1, 0}));                         // passes above everything
}

TEST_F(QueryTest, RaycastAllListsEachColliderOnceNearestFirst) {
  const auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(NameOf(hits[0].collider), "Coin");
  EXPECT_EQ(NameOf(hits[1].collider), "Wall");
  EXPECT_EQ(NameOf(hits[2].collider), "Crate");
}

// Flying bullets live outside Box2D's tree; every query must still find them, by their layer only.
TEST_F(QueryTest, QueriesFindAFlyingBulletOnlyThroughItsLayer) {
  Engine::GameObject* bullet = Make("Bullet", {1, 0}, "Bullets");
  auto* body = bullet->AddComponent<Engine::Rigidbody2D>();
  body->setCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
  auto* shape = bullet->AddComponent<Engine::CircleCollider2D>();
  shape->setRadius(0.2f);
  shape->setIsTrigger(true);
  body->setVelocity({0, 5});
  ASSERT_TRUE(body->isFastSensor());
  Steps(1);  // now at (1, 0.1)
  const LayerMask bullets = Mask({"Bullets"});
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1, 0}, 0.5f, bullets)), std::vector<std::string>{"Bullet"});
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({1, 0.2f}, bullets)), "Bullet");
  const auto ray = Physics2D::Raycast({0, 0.1f}, {1, 0}, Physics2D::kInfinity, LayerMask::Everything());
  EXPECT_EQ(NameOf(ray.collider), "Bullet");
  EXPECT_NEAR(ray.point.x, 0.8f, 1e-3f);
  EXPECT_EQ(Physics2D::RaycastAll({0, 0.1f}, {1, 0}).size(), 4u);
  EXPECT_EQ(NameOf(Physics2D::CircleCast({1, 3}, 0.1f, {0, -1}, 10.0f, LayerMask::Everything()).collider),
            "Bullet");
  EXPECT_TRUE(Physics2D::OverlapCircleAll({1, 0}, 0.5f, Mask({"Walls", "Pickups"})).empty());
  EXPECT_TRUE(Physics2D::OverlapCircleAll({1, 0}, 0.5f, bullets, QueryTriggers::Ignore).empty());
  body->setPosition({1, -5});  // found where it was put, before the next step
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1, -5}, 0.5f, bullets)), std::vector<std::string>{"Bullet"});
  body->setSimulated(false);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({1, -5}, 0.5f, bullets).empty());
}

struct CastCase {
  const char* name;
  glm::vec2 origin;
  glm::vec2 direction;
  float radius;
  std::string collider;
  glm::vec2 point;
  glm::vec2 normal;
  float distance;
};

class CircleCastGeometryTest : public QueryTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(CircleCastGeometryTest, HitsAtTheKnownPlace) {
  const CastCase& c = GetParam();
  const auto hit = Physics2D::CircleCast(c.origin, c.radius, c.direction, 50.0f, LayerMask::Everything(),
                                         QueryTriggers::Ignore);
  ASSERT_EQ(NameOf(hit.collider), c.collider);
  EXPECT_NEAR(hit.point.x, c.point.x, 0.01f);
  EXPECT_NEAR(hit.point.y, c.point.y, 0.01f);
  EXPECT_NEAR(hit.normal.x, c.normal.x, 0.01f);
  EXPECT_NEAR(hit.normal.y, c.normal.y, 0.01f);
  EXPECT_NEAR(hit.distance, c.distance, 0.01f);
  EXPECT_NEAR(hit.fraction, c.distance / 50.0f, 0.001f);
  EXPECT_NEAR(hit.centroid.x, c.origin.x + glm::normalize(c.direction).x * c.distance, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, CircleCastGeometryTest,
    ::testing::Values(
        // The wall's left face is at x = 4.5: a circle of radius 0.5 stops with its centre at 4.0.
        CastCase{"WallFace", {0, 0}, {1, 0}, 0.5f, "Wall", {4.5f, 0}, {-1, 0}, 4.0f},
        // From above, down onto the crate's top face (y = 1), off the wall's column.
        CastCase{"CrateTop", {8, 6}, {0, -1}, 1.0f, "Crate", {8, 1}, {0, 1}, 4.0f},
        // Grazing the wall's corner (4.5, 2) with a circle travelling at y = 2.3.
        CastCase{"WallCorner", {0, 2.3f}, {1, 0}, 0.5f, "Wall", {4.5f, 2.0f}, {-0.8f, 0.6f}, 4.1f},
        // Starting inside the crate: a hit at once, facing back along the cast.
        CastCase{"StartsInside", {8, 0}, {1, 0}, 0.5f, "Crate", {8, 0}, {-1, 0}, 0.0f}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(QueryTest, PolygonAndEdgeCollidersAreFoundByShape) {
  auto* wedge = Make("Wedge", {0, 10})->AddComponent<Engine::PolygonCollider2D>();
  wedge->setPoints({{-1, -1}, {1, -1}, {0, 1}});
  auto* fence = Make("Fence", {0, -10})->AddComponent<Engine::EdgeCollider2D>();
  fence->setPoints({{-2, 0}, {2, 0}, {2, 2}});
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, 10})), "Wedge");
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0.9f, 10.9f})), "none");  // outside the slanted side
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, -9})), "none");        // edges have no inside
  EXPECT_EQ(NameOf(Physics2D::OverlapCircle({0, -9.8f}, 0.3f)), "Fence");
  // Both of the fence's segments meet its corner: the fence is listed once.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({2, -10}, 0.5f)), std::vector<std::string>{"Fence"});
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, -5}, {0, -1}).collider), "Fence");
  // A degenerate polygon is left out, not a crash.
  Make("Flat", {20, 20})->AddComponent<Engine::PolygonCollider2D>()->setPoints({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(NameOf(Physics2D::OverlapCircle({20, 20}, 3.0f)), "none");
}

TEST_F(QueryTest, DisabledCollidersAreNotFound) {
  auto* crate = Engine::World::Get().Find("Crate");
  crate->GetComponent<Collider2D>()->setEnabled(false);
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({8, 0})), "none");
  crate->GetComponent<Collider2D>()->setEnabled(true);
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({8, 0})), "Crate");
  crate->SetActive(false);
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({8, 0})), "none");
}

}  // namespace
}  // namespace PhysicsTest
