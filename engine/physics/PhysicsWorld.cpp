/*
 * Runs a Box2D world behind the engine's colliders and rigidbodies, both kept in slot tables whose
 * indices the components store. A step pushes moved transforms into the bodies, lets Box2D solve,
 * sweeps the fast sensors, writes poses back and then delivers the queued contact calls. Contacts
 * from Box2D and from the sweeps become pairs, found by key through an index. Fast sensors are
 * continuous dynamic bodies holding only triggers: disabled in Box2D, they are moved, swept and
 * added to queries by this code. Queries gather candidates by box and then test the shapes
 * exactly.
 */
#include "engine/physics/PhysicsWorld.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Assert.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadError.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

namespace {

b2Vec2 ToB2(glm::vec2 v) {
  return {v.x, v.y};
}
glm::vec2 ToGlm(const b2Vec2& v) {
  return {v.x, v.y};
}

// Transforms turn in degrees and Box2D in radians. A b2Transform holds no scale, so scale has to
// reach the shapes through their points and radii.
b2Transform PoseOf(const Transform& transform) {
  return b2Transform(ToB2(transform.position()), b2Rot(glm::radians(transform.rotation())));
}

// A point of the collider object's local space, in the body's local space.
b2Vec2 IntoBody(const Transform& colliderTransform, const b2Transform& bodyPose, glm::vec2 local) {
  // Passing through world space bakes the collider's scale and its place relative to the body into
  // the point. The result is fixed until the fixtures are built again, hence Refresh after such a
  // change.
  return b2MulT(bodyPose, ToB2(colliderTransform.TransformPoint(local)));
}

// Box2D asserts on degenerate hulls; check what scene data gives before handing it over.
bool UsablePolygon(const std::vector<b2Vec2>& points) {
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
  float twiceArea = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const b2Vec2& p = points[i];
    const b2Vec2& q = points[(i + 1) % points.size()];
    // Neighbouring points must lie at least two linear slops apart; the last point is compared
    // with the first as well.
    if (b2DistanceSquared(p, q) < 4.0f * b2_linearSlop * b2_linearSlop) return false;
    // The cross products add up to twice the signed area: a unit square gives 2 or -2 depending on
    // its winding, and the absolute value below accepts both.
    twiceArea += b2Cross(p, q);
  }
  return std::abs(twiceArea) > 1e-4f;
}

// Gathers the fixtures of a box query, emptying the target vector first. Box2D compares its own
// enlarged boxes, so a fixture reported here may still miss the queried area and needs an exact
// test.
class FixtureCollector final : public b2QueryCallback {
 public:
  explicit FixtureCollector(std::vector<b2Fixture*>& out) : out_(out) { out_.clear(); }
  bool ReportFixture(b2Fixture* fixture) override {
    out_.push_back(fixture);
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};

// A receiver whose object is being deactivated or destroyed hears nothing more, whatever its own order.
bool Live(const Behaviour& behaviour) {
  return behaviour.isActiveAndEnabled() && !behaviour.destroyRequested() &&
         behaviour.gameObject().activeInHierarchy();
}

}  // namespace

namespace {
const EngineContext::Registration<PhysicsWorld> registration{EngineContext::Part::PhysicsWorld};
}

PhysicsWorld& PhysicsWorld::Get() {
  return EngineContext::Get<PhysicsWorld>(EngineContext::Part::PhysicsWorld);
}

PhysicsWorld::PhysicsWorld() : b2world_(b2Vec2(0.0f, 0.0f)) {
  b2world_.SetContactListener(this);
  b2world_.SetContactFilter(this);
  // Each row belongs to a layer, and a set bit n means that it collides with layer n; all ones
  // lets every pair collide.
  collidesWith_.fill(0xFFFFFFFFu);
}

// Collision matrix --------------------------------------------------------------------------------------

void PhysicsWorld::LoadCollisionMatrix(const std::filesystem::path& projectFile) {
  const std::string file = projectFile.string();
  std::ifstream in(projectFile);
  if (!in) throw LoadError(file + ": cannot open the project file");
  // With exceptions switched off, bad JSON comes back as a discarded value, which is turned into
  // an error naming the file.
  const nlohmann::json project = nlohmann::json::parse(in, nullptr, false);
  if (project.is_discarded()) throw LoadError(file + ": not valid JSON");
  LoadCollisionMatrix(project, file);
}

void PhysicsWorld::LoadCollisionMatrix(const nlohmann::json& project, const std::string& file) {
  // Starts from a matrix where everything collides, so a project without the key ignores no pair
  // and nothing is left from an earlier load.
  collidesWith_.fill(0xFFFFFFFFu);
  if (!project.is_object() || !project.contains("collisionMatrix")) return;
  const nlohmann::json& matrix = project["collisionMatrix"];
  const auto ignore = matrix.is_object() ? matrix.find("ignore") : matrix.end();
  if (!matrix.is_object() || ignore == matrix.end() || !ignore->is_array())
    throw LoadError(file + ": \"collisionMatrix\" must be {\"ignore\": [[layer, layer], ...]}");
  for (const auto& entry : *ignore) {
    if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() || !entry[1].is_string())
      throw LoadError(file + ": collisionMatrix: each ignored pair must be two layer names");
    const int a = TagsAndLayers::NameToLayer(entry[0].get<std::string>());
    const int b = TagsAndLayers::NameToLayer(entry[1].get<std::string>());
    if (a < 0 || b < 0)
      throw LoadError(file + ": collisionMatrix: unknown layer \"" +
                      (a < 0 ? entry[0] : entry[1]).get<std::string>() + "\"");
    IgnoreLayerCollision(a, b, true);
  }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerB < 0 || layerA >= TagsAndLayers::kLayerCount ||
      layerB >= TagsAndLayers::kLayerCount) {
    spdlog::error("Physics2D: no layer {} or {}", layerA, layerB);
    return;
  }
  // Both rows are written because lookups read only the first layer's row. Ignoring layers 3 and 5
  // clears bit 5 in row 3 and bit 3 in row 5.
  const auto set = [ignore](std::uint32_t& row, int layer) {
    const std::uint32_t bit = 1u << static_cast<unsigned>(layer);
    row = ignore ? (row & ~bit) : (row | bit);
  };
  set(collidesWith_[static_cast<std::size_t>(layerA)], layerB);
  set(collidesWith_[static_cast<std::size_t>(layerB)], layerA);
}

// A layer number out of range counts as not ignored, which also keeps the shift and the array
// access below within bounds.
bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  if (layerA < 0 || layerB < 0 || layerA >= TagsAndLayers::kLayerCount ||
      layerB >= TagsAndLayers::kLayerCount)
    return false;
  return (collidesWith_[static_cast<std::size_t>(layerA)] & (1u << static_cast<unsigned>(layerB))) == 0;
}

// Bodies and colliders ----------------------------------------------------------------------------------

int PhysicsWorld::NewBodySlot() {
  // Freed indices are used again before the table grows. Callers take their BodySlot reference
  // after this call, so growth cannot leave them holding an old one.
  if (!freeBodies_.empty()) {
    const int slot = freeBodies_.back();
    freeBodies_.pop_back();
    return slot;
  }
  bodies_.emplace_back();
  return static_cast<int>(bodies_.size()) - 1;
}

// All body-less colliders of one object share a static body, made for the first of them and
// released by ReleaseBodyIfUnused when the last one leaves.
int PhysicsWorld::StaticBodyFor(GameObject& object) {
  if (auto found = staticBodies_.find(&object); found != staticBodies_.end()) return found->second;
  const int index = NewBodySlot();
  BodySlot& slot = bodies_[static_cast<std::size_t>(index)];
  slot = BodySlot{};
  b2BodyDef def;
  def.type = b2_staticBody;
  const b2Transform pose = PoseOf(object.transform());
  def.position = pose.p;
  def.angle = pose.q.GetAngle();
  slot.body = b2world_.CreateBody(&def);
  slot.object = &object;
  // Recording the pose now keeps the next sync from taking the new body for one that was moved.
  slot.lastPosition = object.transform().position();
  slot.lastRotation = object.transform().rotation();
  staticBodies_[&object] = index;
  return index;
}

// Creates the Box2D body at the object's present pose with the velocity the component has kept,
// then takes over the colliders below it. A body that already has a slot is left alone.
void PhysicsWorld::AddBody(Rigidbody2D& rigidbody) {
  QM_ASSERT(!stepping_,
            "create and destroy bodies and colliders outside the physics step: defer the change to after the "
            "step (a contact callback, Destroy)");
  if (rigidbody.bodyIndex_ >= 0) return;
  const int index = NewBodySlot();
  GameObject& object = rigidbody.gameObject();
  BodySlot& slot = bodies_[static_cast<std::size_t>(index)];
  slot = BodySlot{};
  b2BodyDef def;
  const b2Transform pose = PoseOf(object.transform());
  def.position = pose.p;
  def.angle = pose.q.GetAngle();
  def.linearVelocity = ToB2(rigidbody.velocity_);
  def.angularVelocity = glm::radians(rigidbody.angularVelocity_);
  slot.body = b2world_.CreateBody(&def);
  slot.rigidbody = &rigidbody;
  slot.object = &object;
  slot.lastPosition = object.transform().position();
  slot.lastRotation = object.transform().rotation();
  // The index has to be stored before the calls below: ApplyBodySettings ignores a body without
  // one, and AttachedRigidbody walks past it.
  rigidbody.bodyIndex_ = index;
  // Equal previous and current positions give a drawing offset of zero until the first step.
  rigidbody.previousPosition_ = rigidbody.currentPosition_ = slot.lastPosition;
  // The definition leaves the body static, Box2D's default. The settings give it its real type,
  // and Box2D drops forces on bodies that are not dynamic, so the pending force has to follow.
  ApplyBodySettings(rigidbody);
  if (rigidbody.pendingForce_ != glm::vec2(0.0f))
    slot.body->ApplyForceToCenter(ToB2(rigidbody.pendingForce_), true);
  rigidbody.pendingForce_ = {0.0f, 0.0f};

  // Colliders below that were static (or on a farther body) now belong to this body.
  std::vector<Collider2D*> below;
  object.GetComponentsInChildren<Collider2D>(below, true);
  for (Collider2D* collider : below) {
    // Skips colliders that are not simulated and those with a nearer body of their own.
    if (collider->colliderIndex_ < 0 || AttachedRigidbody(*collider) != &rigidbody) continue;
    if (colliders_[static_cast<std::size_t>(collider->colliderIndex_)].body == index) continue;
    // Moving a collider over ends its touching pairs with Exit calls; contacts with the new body's
    // fixtures begin afresh.
    RemoveCollider(*collider);
    AddCollider(*collider);
  }
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rigidbody) {
  QM_ASSERT(!stepping_,
            "create and destroy bodies and colliders outside the physics step: defer the change to after the "
            "step (a contact callback, Destroy)");
  const int index = rigidbody.bodyIndex_;
  if (index < 0) return;
  BodySlot& slot = bodies_[static_cast<std::size_t>(index)];
  // Keep the motion, so a body enabled again goes on as it was.
  if (slot.fastSensor) {
    // A fast sensor's velocity already lives in the component, while Box2D's copy was set to zero,
    // so nothing is read back here.
    std::erase(fastSensors_, index);
    fastSensorsChanged_ = true;
  } else {
    rigidbody.velocity_ = ToGlm(slot.body->GetLinearVelocity());
    rigidbody.angularVelocity_ = glm::degrees(slot.body->GetAngularVelocity());
  }
  // RemoveCollider erases from the slot's own list, so the loop below needs a copy to walk.
  std::vector<Collider2D*> attached;
  for (int collider : slot.colliders)
    attached.push_back(colliders_[static_cast<std::size_t>(collider)].collider);
  for (Collider2D* collider : attached) RemoveCollider(*collider);
  if (slot.object) slot.object->transform().setDrawOffset({0.0f, 0.0f});
  b2world_.DestroyBody(bodies_[static_cast<std::size_t>(index)].body);
  bodies_[static_cast<std::size_t>(index)] = BodySlot{};
  freeBodies_.push_back(index);
  // The index must be gone before colliders are added again, or AttachedRigidbody would find this
  // body once more and attach them to a freed slot.
  rigidbody.bodyIndex_ = -1;
  // Colliders that stay simulated fall back to a body farther up, or become static.
  for (Collider2D* collider : attached)
    if (Live(*collider) && collider->gameObject().activeInHierarchy()) AddCollider(*collider);
}

Rigidbody2D* PhysicsWorld::AttachedRigidbody(const Collider2D& collider) const {
  for (const Transform* t = &collider.gameObject().transform(); t; t = t->parent()) {
    Rigidbody2D* rigidbody = t->gameObject().GetComponent<Rigidbody2D>();
    // A Rigidbody2D without a slot does not end the walk, so a body on a farther ancestor can
    // still take the collider.
    if (rigidbody && rigidbody->bodyIndex_ >= 0) return rigidbody;
  }
  return nullptr;
}

// Gives the collider a slot, builds its fixtures on the attached or static body and joins it to
// that body's list. A second call for a simulated collider does nothing.
void PhysicsWorld::AddCollider(Collider2D& collider) {
  QM_ASSERT(!stepping_,
            "create and destroy bodies and colliders outside the physics step: defer the change to after the "
            "step (a contact callback, Destroy)");
  if (collider.colliderIndex_ >= 0) return;
  Rigidbody2D* rigidbody = AttachedRigidbody(collider);
  const int body = rigidbody ? rigidbody->bodyIndex_ : StaticBodyFor(collider.gameObject());
  int index;
  if (!freeColliders_.empty()) {
    index = freeColliders_.back();
    freeColliders_.pop_back();
  } else {
    colliders_.emplace_back();
    index = static_cast<int>(colliders_.size()) - 1;
  }
  ColliderSlot& slot = colliders_[static_cast<std::size_t>(index)];
  slot.collider = &collider;
  slot.body = body;
  slot.fixtures.clear();
  // CreateFixtures writes this index into the fixtures' user data, so it has to be set first.
  collider.colliderIndex_ = index;
  CreateFixtures(slot);
  bodies_[static_cast<std::size_t>(body)].colliders.push_back(index);
  // One more collider can change both whether the body holds only triggers and what it weighs. For
  // a static body the call returns at once.
  RefreshBodyMode(body);
  // Box2D updates no contact between a static body and a sleeping one, so sleepers near the new
  // shape are woken to notice it.
  if (!rigidbody) WakeBodiesUnder(slot.fixtures);
}

// Ends the collider's pairs, destroys its fixtures and frees its slot, in that order. It does
// nothing for a collider without a slot, so disabling and then destroying one is handled once.
void PhysicsWorld::RemoveCollider(Collider2D& collider) {
  QM_ASSERT(!stepping_,
            "create and destroy bodies and colliders outside the physics step: defer the change to after the "
            "step (a contact callback, Destroy)");
  const int index = collider.colliderIndex_;
  if (index < 0) return;
  // Runs while the slot is still filled, because Deliver needs both colliders. The EndContact
  // calls that Box2D makes when the fixtures go then find no pair, and no second Exit is queued.
  EndPairsOf(index);
  // Taken only after the Exit callbacks, which may have added colliders and grown the table.
  ColliderSlot& slot = colliders_[static_cast<std::size_t>(index)];
  DestroyFixtures(slot);
  const int body = slot.body;
  slot.collider = nullptr;
  slot.body = -1;
  collider.colliderIndex_ = -1;
  freeColliders_.push_back(index);
  std::erase(bodies_[static_cast<std::size_t>(body)].colliders, index);
  // A rigidbody keeps its body even without colliders; a static body lives only as long as some
  // collider uses it.
  if (bodies_[static_cast<std::size_t>(body)].rigidbody) {
    RefreshBodyMode(body);
  } else {
    ReleaseBodyIfUnused(body);
  }
}

void PhysicsWorld::ReleaseBodyIfUnused(int body) {
  BodySlot& slot = bodies_[static_cast<std::size_t>(body)];
  if (slot.rigidbody || !slot.colliders.empty()) return;
  // The object is forgotten together with the body, so a later collider on it gets a new one
  // instead of a freed index.
  staticBodies_.erase(slot.object);
  b2world_.DestroyBody(slot.body);
  slot = BodySlot{};
  freeBodies_.push_back(body);
}

// Builds the shapes in the collider's local space, carries their points into the body's space and
// creates the fixtures. A collider may end up with no fixture at all and still hold its slot.
void PhysicsWorld::CreateFixtures(ColliderSlot& slot) {
  Collider2D& collider = *slot.collider;
  const Transform& transform = collider.gameObject().transform();
  b2Body* body = bodies_[static_cast<std::size_t>(slot.body)].body;
  const b2Transform bodyPose = body->GetTransform();
  std::vector<ColliderShape> shapes;
  collider.BuildShapes(shapes);

  b2FixtureDef def;
  // Box2D leaves fixtures of zero density out of its mass computation; the small floor gives
  // ApplyMass something to scale.
  def.density = std::max(collider.density(), 0.0001f);
  def.friction = collider.sharedMaterial().friction;
  def.restitution = collider.sharedMaterial().bounciness;
  def.isSensor = collider.isTrigger();
  // Stored one higher than the slot, so slot 0 becomes 1 and stays apart from 0, Box2D's default
  // for fixtures without user data.
  def.userData.pointer = static_cast<std::uintptr_t>(collider.colliderIndex_ + 1);
  const auto add = [&](const b2Shape& shape) {
    def.shape = &shape;
    // Box2D clones the shape, so the local one may go out of scope afterwards.
    slot.fixtures.push_back(body->CreateFixture(&def));
  };

  // Mirrored objects have negative scale; the absolute value keeps radii positive.
  const glm::vec2 scale = glm::abs(transform.lossyScale());
  for (const ColliderShape& shape : shapes) {
    if (shape.kind == ColliderShape::Kind::Circle) {
      b2CircleShape circle;
      circle.m_p = IntoBody(transform, bodyPose, shape.center);
      // A circle cannot become an ellipse, so the larger axis counts: radius 0.5 under scale (2,
      // -3) becomes 1.5.
      circle.m_radius = shape.radius * std::max(scale.x, scale.y);
      if (circle.m_radius > 0.0f) add(circle);
      continue;
    }
    std::vector<b2Vec2> points;
    for (glm::vec2 p : shape.points) points.push_back(IntoBody(transform, bodyPose, p));
    if (shape.kind == ColliderShape::Kind::Polygon) {
      // The check sees scaled points, so a polygon flattened by a zero scale is caught as well.
      // Only this piece is left out; the collider's other shapes are still built.
      if (!UsablePolygon(points)) {
        spdlog::error("{} on \"{}\": a polygon needs 3 to 8 distinct points enclosing an area; left out",
                      collider.type() ? collider.type()->name : "Collider2D", collider.gameObject().name());
        continue;
      }
      b2PolygonShape polygon;
      polygon.Set(points.data(), static_cast<int32>(points.size()));
      add(polygon);
      continue;
    }
    // Two-sided segments: walls stop bodies from either side (Box2D's chains are one-sided).
    const std::size_t segments = shape.loop && points.size() > 2 ? points.size() : points.size() - 1;
    // Four points give three segments when open and four when closed, the last one joining point 3
    // to point 0. Two points are never closed. Without points the count above wraps to a huge
    // number, and the size test keeps the loop from running.
    for (std::size_t i = 0; points.size() >= 2 && i < segments; ++i) {
      const b2Vec2& a = points[i];
      const b2Vec2& b = points[(i + 1) % points.size()];
      // Segments shorter than the linear slop are skipped, such as those between repeated points.
      if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) continue;
      b2EdgeShape edge;
      edge.SetTwoSided(a, b);
      add(edge);
    }
  }
}

// Wakes the dynamic bodies whose boxes meet those of the given fixtures. The test goes by boxes
// only, so a body nearby may wake without touching.
void PhysicsWorld::WakeBodiesUnder(const std::vector<b2Fixture*>& fixtures) {
  struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      if (b2Body* other = fixture->GetBody(); other->GetType() == b2_dynamicBody) other->SetAwake(true);
      return true;
    }
  } waker;
  for (const b2Fixture* fixture : fixtures) {
    const b2Shape& shape = *fixture->GetShape();
    for (int32 child = 0; child < shape.GetChildCount(); ++child) {
      b2AABB box;
      shape.ComputeAABB(&box, fixture->GetBody()->GetTransform(), child);
      b2world_.QueryAABB(&waker, box);
    }
  }
}

void PhysicsWorld::DestroyFixtures(ColliderSlot& slot) {
  b2Body* body = bodies_[static_cast<std::size_t>(slot.body)].body;
  for (b2Fixture* fixture : slot.fixtures) body->DestroyFixture(fixture);
  slot.fixtures.clear();
}

void PhysicsWorld::ApplyBodySettings(Rigidbody2D& rigidbody) {
  // Settings changed on a body without a slot are picked up when AddBody creates it.
  if (rigidbody.bodyIndex_ < 0) return;
  RefreshBodyMode(rigidbody.bodyIndex_);
}

// Brings the Box2D body in line with the component's settings and its present colliders. It runs
// after each collider added or removed, because whether the body is a fast sensor depends on all
// of them. Static bodies without a component have no settings and return early.
void PhysicsWorld::RefreshBodyMode(int index) {
  BodySlot& slot = bodies_[static_cast<std::size_t>(index)];
  Rigidbody2D* rigidbody = slot.rigidbody;
  if (!rigidbody) return;
  // A body without colliders does not count as all triggers, so it stays with Box2D.
  bool allTriggers = !slot.colliders.empty();
  for (int collider : slot.colliders)
    if (!colliders_[static_cast<std::size_t>(collider)].collider->isTrigger()) allTriggers = false;
  const bool continuous = rigidbody->m_collisionDetection == CollisionDetectionMode2D::Continuous;
  // A continuous dynamic body with one trigger qualifies; adding a single solid collider hands it
  // back to Box2D.
  const bool fastSensor = continuous && allTriggers && rigidbody->m_bodyType == RigidbodyType2D::Dynamic;
  b2Body* body = slot.body;
  // Velocity changes hands before the type does, because Box2D clears the velocity of a body that
  // becomes static and ignores any set on one.
  if (fastSensor != slot.fastSensor) SetFastSensor(index, fastSensor);
  b2BodyType type = b2_dynamicBody;
  // To Box2D a fast sensor is kinematic, so forces and mass have no effect on it there.
  if (fastSensor || rigidbody->m_bodyType == RigidbodyType2D::Kinematic) type = b2_kinematicBody;
  if (rigidbody->m_bodyType == RigidbodyType2D::Static) type = b2_staticBody;
  if (body->GetType() != type) body->SetType(type);
  body->SetLinearDamping(std::max(rigidbody->m_linearDrag, 0.0f));
  body->SetAngularDamping(std::max(rigidbody->m_angularDrag, 0.0f));
  body->SetFixedRotation(rigidbody->m_fixedRotation);
  body->SetBullet(continuous && !fastSensor);
  body->SetGravityScale(0.0f);
  // Disabling takes the fixtures out of Box2D's broad phase and ends their contacts. That keeps
  // fast sensors out of the sweeps' candidates and makes queries add them separately.
  const bool inBox2D = rigidbody->m_simulated && !fastSensor;
  if (body->IsEnabled() != inBox2D) body->SetEnabled(inBox2D);
  // Refiltering makes Box2D ask ShouldCollide again for existing contacts, so a changed layer also
  // reaches pairs that already touch.
  for (int collider : slot.colliders)
    for (b2Fixture* fixture : colliders_[static_cast<std::size_t>(collider)].fixtures) fixture->Refilter();
  // The collider list or a layer may have changed even if the mode did not, so the cached layer
  // mask has to be rebuilt.
  if (fastSensor) fastSensorsChanged_ = true;
  // Comes last because changing the type or fixed rotation makes Box2D compute the mass again from
  // the fixtures.
  ApplyMass(slot);
}

// RefreshBodyMode calls this only when the mode changes, which keeps an index from entering
// fastSensors_ twice.
void PhysicsWorld::SetFastSensor(int index, bool fastSensor) {
  BodySlot& slot = bodies_[static_cast<std::size_t>(index)];
  Rigidbody2D& rigidbody = *slot.rigidbody;
  // Handing motion over between Box2D and our own integration keeps the velocity.
  if (fastSensor) {
    rigidbody.velocity_ = ToGlm(slot.body->GetLinearVelocity());
    slot.body->SetLinearVelocity(b2Vec2_zero);
    fastSensors_.push_back(index);
  } else {
    slot.body->SetLinearVelocity(ToB2(rigidbody.velocity_));
    std::erase(fastSensors_, index);
  }
  slot.fastSensor = fastSensor;
  fastSensorsChanged_ = true;
}

void PhysicsWorld::ApplyMass(BodySlot& slot) {
  b2Body* body = slot.body;
  if (body->GetType() != b2_dynamicBody) return;
  // Starts again from the fixtures, so repeated calls do not scale an already scaled inertia.
  body->ResetMassData();
  b2MassData mass;
  body->GetMassData(&mass);
  const float wanted = std::max(slot.rigidbody->m_mass, 0.0001f);
  // Inertia grows in proportion to mass: a computed mass of 4 with inertia 2 and a wanted mass of
  // 1 gives inertia 0.5. A mass of zero, as without fixtures, would divide by zero.
  if (mass.mass > 0.0f) mass.I *= wanted / mass.mass;
  mass.mass = wanted;
  body->SetMassData(&mass);
}

// Null for a body without a slot; otherwise the pointer lasts until RemoveBody or Reset destroys
// the body.
b2Body* PhysicsWorld::BodyOf(const Rigidbody2D& rigidbody) const {
  if (rigidbody.bodyIndex_ < 0) return nullptr;
  return bodies_[static_cast<std::size_t>(rigidbody.bodyIndex_)].body;
}

void PhysicsWorld::Teleport(const Rigidbody2D& rigidbody, glm::vec2 position, float degrees) {
  if (rigidbody.bodyIndex_ < 0) return;
  BodySlot& slot = bodies_[static_cast<std::size_t>(rigidbody.bodyIndex_)];
  slot.body->SetTransform(ToB2(position), glm::radians(degrees));
  // Queries find fast sensors through cached boxes, which would still show the old place until the
  // next step.
  if (slot.fastSensor) fastSensorBoundsStale_ = true;
}

// Asks each fixture in turn, so a point in any piece counts. Box2D's edges answer false, which is
// why chains contain nothing.
bool PhysicsWorld::ColliderContains(const Collider2D& collider, glm::vec2 point) const {
  if (collider.colliderIndex_ < 0) return false;
  for (const b2Fixture* fixture : colliders_[static_cast<std::size_t>(collider.colliderIndex_)].fixtures)
    if (fixture->TestPoint(ToB2(point))) return true;
  return false;
}

void PhysicsWorld::Reset() {
  // Destroying bodies ends their contacts; without a listener this queues no events and looks up
  // no pairs in tables that are being emptied.
  b2world_.SetContactListener(nullptr);
  // Components outlive the reset, so their indices are cleared too; a later OnDisable or
  // destructor then finds nothing to remove.
  for (ColliderSlot& slot : colliders_)
    if (slot.collider) slot.collider->colliderIndex_ = -1;
  for (BodySlot& slot : bodies_) {
    if (slot.rigidbody) slot.rigidbody->bodyIndex_ = -1;
    if (slot.body) b2world_.DestroyBody(slot.body);
  }
  bodies_.clear();
  freeBodies_.clear();
  staticBodies_.clear();
  colliders_.clear();
  freeColliders_.clear();
  pairs_.clear();
  pairIndex_.Clear();
  events_.clear();
  fastSensors_.clear();
  fastSensorBounds_.clear();
  fastSensorsChanged_ = true;
  // The ignored layer pairs are forgotten as well and must be loaded again after a reset.
  collidesWith_.fill(0xFFFFFFFFu);
  b2world_.SetContactListener(this);
}

// Pairs -------------------------------------------------------------------------------------------------

PhysicsWorld::Pair* PhysicsWorld::FindPair(int a, int b) {
  // Pairs are stored with the smaller slot first, so asking for (7, 3) finds the pair stored as
  // (3, 7).
  if (a > b) std::swap(a, b);
  const std::size_t* found = pairIndex_.Find(PairKey(a, b));
  // The pointer leads into pairs_ and must not be kept across AddPair, which may move the list.
  return found ? &pairs_[*found] : nullptr;
}

// Callers check with FindPair first: a second pair under the same key would take over the index
// entry and hide the first one.
PhysicsWorld::Pair& PhysicsWorld::AddPair(int a, int b, PairSource source) {
  if (a > b) std::swap(a, b);
  const std::size_t index = pairs_.size();
  pairIndex_.Set(PairKey(a, b), index);
  // Both colliders remember the position, so EndPairsOf can walk its own pairs instead of the
  // whole list.
  colliders_[static_cast<std::size_t>(a)].pairs.push_back(index);
  colliders_[static_cast<std::size_t>(b)].pairs.push_back(index);
  Pair& pair = pairs_.emplace_back();
  pair.a = a;
  pair.b = b;
  pair.source = source;
  return pair;
}

void PhysicsWorld::KillPair(Pair& pair) {
  if (!pair.alive) return;
  // The entry stays in the list so that positions held elsewhere remain right; Compact removes it
  // later. With the key erased, the same two colliders can begin a new pair at once.
  pair.alive = false;
  pairIndex_.Erase(PairKey(pair.a, pair.b));
}

std::size_t PhysicsWorld::touchingPairCount() const {
  // The list may still hold dead pairs, while the index holds only living ones.
  return pairIndex_.size();
}

// Ends everything the collider touches and sends the Exit calls at once, instead of leaving them
// to the next dispatch. Called before the slot is emptied.
void PhysicsWorld::EndPairsOf(int collider) {
  // Events not yet delivered: an Exit still goes out (both sides are alive now), an Enter never will.
  std::vector<ContactEvent> exits;
  std::erase_if(events_, [&](const ContactEvent& event) {
    if (event.a != collider && event.b != collider) return false;
    if (event.kind == ContactEventKind::Exit) exits.push_back(event);
    return true;
  });
  // Slot numbers are copied out first, because the callbacks below can change the pair list while
  // it would be walked.
  std::vector<std::pair<int, int>> ended;
  std::vector<std::size_t>& mine = colliders_[static_cast<std::size_t>(collider)].pairs;
  for (const std::size_t index : mine) {
    Pair& pair = pairs_[index];
    if (!pair.alive || (pair.a != collider && pair.b != collider)) continue;
    KillPair(pair);
    // Only a pair whose Enter was dispatched gets an Exit here, so nobody hears the end of a
    // contact whose beginning was never announced.
    if (pair.entered) ended.emplace_back(pair.a, pair.b);
  }
  mine.clear();
  // The pairs of these queued exits are already dead, so the loop above has not added them a
  // second time.
  for (const ContactEvent& event : exits) ended.emplace_back(event.a, event.b);
  // Exit calls sent from here carry a zero point and normal.
  const ContactPoint2D none;
  for (const auto& [a, b] : ended) {
    Deliver(ContactEventKind::Exit, a, b, none, false);
    Deliver(ContactEventKind::Exit, b, a, none, false);
  }
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
  const int a = SlotOf(contact->GetFixtureA());
  const int b = SlotOf(contact->GetFixtureB());
  if (Pair* existing = FindPair(a, b)) {
    // Pairs join colliders, while Box2D reports fixtures. A box lying across two segments of a
    // chain counts 2 here but gave only one Enter.
    ++existing->touching;
    return;
  }
  Pair& pair = AddPair(a, b, PairSource::Box2D);
  pair.touching = 1;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  pair.contact.point = ToGlm(manifold.points[0]);
  // Box2D's normal points from fixture A to fixture B; store it from pair.a's side.
  const glm::vec2 normal = ToGlm(manifold.normal);
  // With fixture A in slot 9 and B in slot 4, pair.a is 4, so the normal is turned round.
  pair.contact.normal = pair.a == a ? normal : -normal;
  // Queued rather than called, because Box2D's world is locked during its step and callbacks may
  // want to create or destroy bodies.
  events_.push_back({ContactEventKind::Enter, pair.a, pair.b, pair.contact});
}

void PhysicsWorld::EndContact(b2Contact* contact) {
  Pair* pair = FindPair(SlotOf(contact->GetFixtureA()), SlotOf(contact->GetFixtureB()));
  // The pair is missing when EndPairsOf has already ended it. Otherwise the Exit waits until the
  // last touching fixture has left.
  if (!pair || --pair->touching > 0) return;
  // This can also happen outside a step, for instance when a body is disabled; the event then
  // waits for the next dispatch.
  events_.push_back({ContactEventKind::Exit, pair->a, pair->b, pair->contact});
  KillPair(*pair);
}

// Replaces Box2D's own category filter with the layer matrix. Box2D asks when it makes a contact
// and again after Refilter, not on every step.
bool PhysicsWorld::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const ColliderSlot& a = colliders_[static_cast<std::size_t>(SlotOf(fixtureA))];
  const ColliderSlot& b = colliders_[static_cast<std::size_t>(SlotOf(fixtureB))];
  if (!a.collider || !b.collider) return false;
  return !GetIgnoreLayerCollision(a.collider->gameObject().layer(), b.collider->gameObject().layer());
}

// Step --------------------------------------------------------------------------------------------------

void PhysicsWorld::Step(float deltaTime) {
  // Moves made by game code go in first; otherwise the write-back would put the old simulated pose
  // over them.
  SyncTransformsToBodies();
  // While this is set, the asserts catch bodies or colliders being added or removed under Box2D's
  // feet.
  stepping_ = true;
  // Eight velocity and three position iterations of the solver.
  b2world_.Step(deltaTime, 8, 3);
  MoveFastSensors(deltaTime);
  stepping_ = false;
  // Transforms are written before the callbacks run, so receivers see objects where the step has
  // left them.
  WriteBackTransforms();
  DispatchContacts();
}

void PhysicsWorld::SetDrawOffsets(float interpolation) {
  for (const BodySlot& slot : bodies_) {
    if (!slot.body || !slot.rigidbody) continue;
    const Rigidbody2D& rigidbody = *slot.rigidbody;
    Transform& transform = slot.object->transform();
    // An object moved by game code since the step is drawn exactly where it was put.
    const bool atItsStep = transform.position() == slot.lastPosition;
    // The offset leads back from the current position. Going from x 0 to 10 with interpolation
    // 0.25 gives (0 - 10) * 0.75 = -7.5, so the object is drawn at 2.5.
    transform.setDrawOffset(atItsStep ? (rigidbody.previousPosition_ - rigidbody.currentPosition_) *
                                            (1.0f - interpolation)
                                      : glm::vec2(0.0f));
  }
}

void PhysicsWorld::SyncTransformsToBodies() {
  for (BodySlot& slot : bodies_) {
    if (!slot.body) continue;
    const Transform& transform = slot.object->transform();
    const glm::vec2 position = transform.position();
    const float rotation = transform.rotation();
    // Exact comparison works because the stored values are what the transform itself reported
    // earlier.
    if (position == slot.lastPosition && rotation == slot.lastRotation) continue;
    slot.body->SetTransform(ToB2(position), glm::radians(rotation));
    // Setting a pose does not wake a sleeping body, which would then hang still at its new place.
    if (slot.body->GetType() == b2_dynamicBody) slot.body->SetAwake(true);
    // A moved static body wakes the dynamic ones around its new place, as its fixtures already
    // have the new pose here.
    if (!slot.rigidbody)
      for (int collider : slot.colliders)
        WakeBodiesUnder(colliders_[static_cast<std::size_t>(collider)].fixtures);
    slot.lastPosition = position;
    slot.lastRotation = rotation;
    // Both positions jump together, so a teleport is not drawn as a slide between two places.
    if (slot.rigidbody) slot.rigidbody->previousPosition_ = slot.rigidbody->currentPosition_ = position;
  }
}

// Does for fast sensors what Box2D's step does for other bodies: integrates the velocity, moves
// the body and finds contacts, here by sweeping along the path.
void PhysicsWorld::MoveFastSensors(float deltaTime) {
  fastSensorBoundsStale_ = true;
  // Sweeps never add or remove fast sensors (callbacks run after the step), so the list holds still.
  for (const int i : fastSensors_) {
    BodySlot& slot = bodies_[static_cast<std::size_t>(i)];
    Rigidbody2D& rigidbody = *slot.rigidbody;
    // A sensor that is not simulated is not swept either, so its pairs stay unseen and end below.
    if (!rigidbody.m_simulated) continue;
    const float mass = std::max(rigidbody.m_mass, 0.0001f);
    // Force changes velocity before velocity changes position. With mass 2, force 10 and a step of
    // 0.02, the velocity grows by 0.1.
    rigidbody.velocity_ += rigidbody.pendingForce_ / mass * deltaTime;
    // The same damping formula as Box2D's: drag 5 at a step of 0.02 divides the velocity by 1.1,
    // and no drag, however large, turns it round.
    rigidbody.velocity_ *= 1.0f / (1.0f + deltaTime * std::max(rigidbody.m_linearDrag, 0.0f));
    rigidbody.pendingForce_ = {0.0f, 0.0f};
    const glm::vec2 from = ToGlm(slot.body->GetPosition());
    const glm::vec2 to = from + rigidbody.velocity_ * deltaTime;
    // Only the position advances; the angle stays as it was, which lets the sweep treat the motion
    // as a pure translation.
    slot.body->SetTransform(ToB2(to), slot.body->GetAngle());
    SweepFastSensor(i, from, to);
  }
  // Sweep pairs not found again have ended.
  for (Pair& pair : pairs_) {
    // Box2D's own pairs are ended by EndContact and must not be judged by the seen flag.
    if (!pair.alive || pair.source != PairSource::Sweep) continue;
    if (!pair.seen) {
      events_.push_back({ContactEventKind::Exit, pair.a, pair.b, pair.contact});
      KillPair(pair);
    }
    // Cleared for the next step, whose sweep has to find the pair again to keep it alive.
    pair.seen = false;
  }
}

void PhysicsWorld::SweepFastSensor(int body, glm::vec2 from, glm::vec2 to) {
  const BodySlot& slot = bodies_[static_cast<std::size_t>(body)];
  const b2Rot rotation(slot.body->GetAngle());
  // Box2D's broad phase is visited directly: no list of candidates and no virtual call for each of the
  // many it holds in a crowded arena. Only its tree: fast sensors (this one among them) are not in it,
  // and never touch each other.
  struct Visit {
    PhysicsWorld& world;
    const b2BroadPhase& broadPhase;
    const b2Shape* shape = nullptr;
    b2Transform start;
    b2Transform end;
    glm::vec2 translation{0.0f, 0.0f};
    int self = -1;
    int myLayer = 0;
    bool QueryCallback(int32 proxyId) {
      const b2Fixture* candidate =
          static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId))->fixture;
      const int other = SlotOf(candidate);
      const ColliderSlot& theirs = world.colliders_[static_cast<std::size_t>(other)];
      if (world.GetIgnoreLayerCollision(myLayer, theirs.collider->gameObject().layer())) return true;
      const b2Shape* still = candidate->GetShape();
      const b2Transform& pose = candidate->GetBody()->GetTransform();
      bool overlapsAtEnd = false;
      bool touched = false;
      for (int32 child = 0; child < still->GetChildCount() && !overlapsAtEnd; ++child) {
        // Overlap at the end decides whether the contact lasts. The other two tests catch what was
        // touched on the way: a circle of radius 0.1 going from x 0 to 5 overlaps a small target
        // at 2 at neither end, but the cast finds it.
        overlapsAtEnd = b2TestOverlap(shape, 0, still, child, end, pose);
        touched = touched || overlapsAtEnd || b2TestOverlap(shape, 0, still, child, start, pose) ||
                  SweepHits(*shape, start, translation, *still, child, pose);
      }
      if (touched) world.RecordSweepContact(self, other, overlapsAtEnd, ToGlm(end.p));
      return true;
    }
  } visit{*this,
          b2world_.GetContactManager().m_broadPhase,
          nullptr,
          b2Transform(ToB2(from), rotation),
          b2Transform(ToB2(to), rotation),
          to - from};
  for (int self : slot.colliders) {
    const ColliderSlot& mine = colliders_[static_cast<std::size_t>(self)];
    // The visitor is built once and reused; only the collider, its layer and the shape change
    // between queries.
    visit.self = self;
    visit.myLayer = mine.collider->gameObject().layer();
    for (const b2Fixture* fixture : mine.fixtures) {
      visit.shape = fixture->GetShape();
      b2AABB swept, atEnd;
      // CreateFixtures makes circles, polygons and single edges, each with one child, so child 0
      // is the whole shape.
      visit.shape->ComputeAABB(&swept, visit.start, 0);
      visit.shape->ComputeAABB(&atEnd, visit.end, 0);
      // Joining the boxes at both ends covers the whole path, because the shape does not turn on
      // the way.
      swept.Combine(atEnd);
      visit.broadPhase.Query(&visit, swept);
    }
  }
}

// Tells whether the moving shape meets the still one anywhere along the translation. The still
// shape is proxy A because Box2D's cast moves proxy B; the place of the hit is not used.
bool PhysicsWorld::SweepHits(const b2Shape& moving, const b2Transform& start, glm::vec2 translation,
                             const b2Shape& still, int child, const b2Transform& stillPose) {
  b2ShapeCastInput input;
  input.proxyA.Set(&still, child);
  input.proxyB.Set(&moving, 0);
  input.transformA = stillPose;
  input.transformB = start;
  input.translationB = ToB2(translation);
  b2ShapeCastOutput output;
  return b2ShapeCast(&output, &input);
}

void PhysicsWorld::RecordSweepContact(int self, int other, bool overlapsAtEnd, glm::vec2 where) {
  if (Pair* pair = FindPair(self, other)) {
    // Several fixtures of the same two colliders may report in one step; one of them overlapping
    // at the end is enough to keep the pair.
    pair->seen = pair->seen || overlapsAtEnd;
    return;
  }
  Pair& pair = AddPair(self, other, PairSource::Sweep);
  // The body's end position stands for the contact point. The normal stays zero: fast sensors hold
  // only triggers, and trigger calls pass no contact data.
  pair.contact.point = where;
  pair.seen = overlapsAtEnd;
  events_.push_back({ContactEventKind::Enter, pair.a, pair.b, pair.contact});
  // Passed right through during the step: it began and ended.
  if (!overlapsAtEnd) {
    events_.push_back({ContactEventKind::Exit, pair.a, pair.b, pair.contact});
    // A dead pair gets no Stay call, and the next sweep can begin a new one with the same
    // collider.
    KillPair(pair);
  }
}

void PhysicsWorld::WriteBackTransforms() {
  for (BodySlot& slot : bodies_) {
    if (!slot.body || !slot.rigidbody) continue;
    Rigidbody2D& rigidbody = *slot.rigidbody;
    // Done even for bodies that did not move: both positions are then equal and the drawing offset
    // becomes zero.
    rigidbody.previousPosition_ = rigidbody.currentPosition_;
    // Sleeping, disabled and static bodies have nothing new to report. A fast sensor is disabled
    // in Box2D, so its own simulated flag is asked instead.
    const bool moved = slot.fastSensor ? rigidbody.m_simulated
                                       : slot.body->GetType() != b2_staticBody && slot.body->IsAwake() &&
                                             slot.body->IsEnabled();
    if (!moved) continue;
    Transform& transform = slot.object->transform();
    const glm::vec2 position = ToGlm(slot.body->GetPosition());
    if (position != slot.lastPosition) transform.setPosition(position);
    // With fixed rotation the transform's angle is left to game code and is not overwritten.
    if (!rigidbody.m_fixedRotation) {
      const float rotation = glm::degrees(slot.body->GetAngle());
      if (rotation != slot.lastRotation) transform.setRotation(rotation);
    }
    // What the transform reports back is what the next sync compares with (parents round a little).
    slot.lastPosition = transform.position();
    slot.lastRotation = transform.rotation();
    rigidbody.currentPosition_ = position;
  }
}

// Callbacks ---------------------------------------------------------------------------------------------

void PhysicsWorld::DispatchContacts() {
  // The depth tells nested deliveries apart and holds Compact back until no walk over the pairs is
  // in progress.
  ++dispatchDepth_;
  // Deliveries may append events (a body switched off ends its contacts) and end pairs; walk by index.
  for (std::size_t i = 0; i < events_.size(); ++i) {
    // A copy, because a callback may add events and move the list.
    const ContactEvent event = events_[i];
    if (event.kind == ContactEventKind::Enter) {
      // Marked before the calls go out, so that a receiver removing either collider still brings
      // about the matching Exit in EndPairsOf.
      if (Pair* pair = FindPair(event.a, event.b)) pair->entered = true;
    }
    Deliver(event.kind, event.a, event.b, event.contact, false);
    Deliver(event.kind, event.b, event.a, event.contact, false);
  }
  events_.clear();
  const std::size_t count = pairs_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A pair that began in this step has just had its Enter; its first Stay comes after the next
    // step.
    if (!pairs_[i].alive || pairs_[i].isNew) continue;
    const Pair pair = pairs_[i];
    Deliver(ContactEventKind::Enter, pair.a, pair.b, pair.contact, true);
    // The first side's callback may have ended the pair, and then the other side gets no Stay.
    if (pairs_[i].alive) Deliver(ContactEventKind::Enter, pair.b, pair.a, pair.contact, true);
  }
  for (Pair& pair : pairs_) pair.isNew = false;
  --dispatchDepth_;
  // Compacting changes the positions of pairs, so it waits until the outermost dispatch is done.
  if (dispatchDepth_ == 0) Compact();
}

// Makes one call from the side of `self` on the behaviours of its object and, if different, its
// body's object. With `stay` set the kind is ignored.
void PhysicsWorld::Deliver(ContactEventKind kind, int self, int other, const ContactPoint2D& contact,
                           bool stay) {
  Collider2D* mine = colliders_[static_cast<std::size_t>(self)].collider;
  Collider2D* theirs = colliders_[static_cast<std::size_t>(other)].collider;
  // A slot emptied since the event was queued has no one left to call or to name.
  if (!mine || !theirs) return;
  // Each depth has its own receiver list, so a callback that sets off another delivery does not
  // overwrite the one being walked.
  const std::size_t depth = static_cast<std::size_t>(dispatchDepth_);
  if (receiverScratch_.size() <= depth) receiverScratch_.resize(depth + 1);
  std::vector<Behaviour*>& receivers = receiverScratch_[depth];
  receivers.clear();
  mine->gameObject().GetComponents<Behaviour>(receivers);
  Rigidbody2D* myBody = AttachedRigidbody(*mine);
  if (myBody && &myBody->gameObject() != &mine->gameObject())
    myBody->gameObject().GetComponents<Behaviour>(receivers);

  // One trigger is enough to make it a trigger contact for both sides.
  const bool trigger = mine->isTrigger() || theirs->isTrigger();
  Collision2D collision;
  if (!trigger) {
    collision.collider = mine;
    collision.otherCollider = theirs;
    collision.rigidbody = myBody;
    collision.otherRigidbody = AttachedRigidbody(*theirs);
    collision.gameObject = &theirs->gameObject();
    const glm::vec2 mineVelocity = myBody ? myBody->velocity() : glm::vec2(0.0f);
    const glm::vec2 theirVelocity =
        collision.otherRigidbody ? collision.otherRigidbody->velocity() : glm::vec2(0.0f);
    // For a receiver moving at (2, 0) and another at (-1, 0) this gives (-3, 0); a side without a
    // body counts as standing still.
    collision.relativeVelocity = theirVelocity - mineVelocity;
    // The stored normal belongs to the lower slot number, so the receiver with the higher one gets
    // it reversed.
    const bool fromA = self < other;
    collision.contacts[0] = {contact.point, fromA ? contact.normal : -contact.normal};
    collision.contactCount = 1;
  }
  const std::uint32_t myGeneration = mine->handleGeneration();
  ++dispatchDepth_;
  for (Behaviour* receiver : receivers) {
    // A receiver's earlier call may have ended this pair (disabled or destroyed either side).
    if (colliders_[static_cast<std::size_t>(other)].collider != theirs ||
        colliders_[static_cast<std::size_t>(self)].collider != mine ||
        mine->handleGeneration() != myGeneration)
      break;
    // A receiver switched off by an earlier call is passed over, while the rest still get theirs.
    if (!Live(*receiver)) continue;
    // An exception stops only the callback that threw it; it is logged and the next receiver is
    // called.
    try {
      if (trigger) {
        if (stay)
          receiver->OnTriggerStay2D(*theirs);
        else if (kind == ContactEventKind::Enter)
          receiver->OnTriggerEnter2D(*theirs);
        else
          receiver->OnTriggerExit2D(*theirs);
      } else {
        if (stay)
          receiver->OnCollisionStay2D(collision);
        else if (kind == ContactEventKind::Enter)
          receiver->OnCollisionEnter2D(collision);
        else
          receiver->OnCollisionExit2D(collision);
      }
    } catch (const std::exception& error) {
      spdlog::error("contact callback on \"{}\" failed: {}", receiver->gameObject().name(), error.what());
    }
  }
  --dispatchDepth_;
}

void PhysicsWorld::Compact() {
  // Equal sizes mean that no pair in the list is dead, so a step in which nothing ended skips the
  // rebuild.
  if (pairIndex_.size() == pairs_.size()) return;
  for (const Pair& pair : pairs_) {
    // Cleared for dead pairs too and before they are erased, so no collider keeps a position that
    // no longer fits.
    colliders_[static_cast<std::size_t>(pair.a)].pairs.clear();
    colliders_[static_cast<std::size_t>(pair.b)].pairs.clear();
  }
  std::erase_if(pairs_, [](const Pair& pair) { return !pair.alive; });
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    // Set replaces the old position under the same key. If the middle of three pairs is dead, the
    // last one moves from position 2 to 1.
    pairIndex_.Set(PairKey(pairs_[i].a, pairs_[i].b), i);
    colliders_[static_cast<std::size_t>(pairs_[i].a)].pairs.push_back(i);
    colliders_[static_cast<std::size_t>(pairs_[i].b)].pairs.push_back(i);
  }
}

// Queries -----------------------------------------------------------------------------------------------

bool PhysicsWorld::Accepts(const Collider2D& collider, LayerMask mask, QueryTriggers triggers) const {
  if (triggers == QueryTriggers::Ignore && collider.isTrigger()) return false;
  return mask.Contains(collider.gameObject().layer());
}

void PhysicsWorld::CollectCandidates(const b2AABB& box, LayerMask mask) {
  // The collector empties queryScratch_, then fast sensors are appended. Being disabled in Box2D,
  // they cannot be listed twice. The vector is shared, so its contents last only until the next
  // query.
  FixtureCollector collector(queryScratch_);
  b2world_.QueryAABB(&collector, box);
  AppendFastSensorsIn(box, mask);
}

void PhysicsWorld::AppendFastSensorsIn(const b2AABB& box, LayerMask mask) {
  // Most queries look for targets, never for bullets: answer those without touching the bullets' bounds.
  if (fastSensorsChanged_) RefreshFastSensorLayers();
  if ((mask.value & fastSensorLayers_.value) == 0) return;
  // The boxes are computed by the first query that needs them and reused until a sensor moves or
  // the set changes.
  if (fastSensorBoundsStale_) RefreshFastSensorBounds();
  for (const FastSensorBounds& sensor : fastSensorBounds_)
    if (b2TestOverlap(sensor.box, box)) queryScratch_.push_back(sensor.fixture);
}

void PhysicsWorld::RefreshFastSensorLayers() {
  fastSensorLayers_ = {};
  for (const int body : fastSensors_)
    for (int collider : bodies_[static_cast<std::size_t>(body)].colliders)
      fastSensorLayers_.value |=
          LayerMask::Of(colliders_[static_cast<std::size_t>(collider)].collider->gameObject().layer()).value;
  fastSensorsChanged_ = false;
  // A changed set may have lost fixtures, so the boxes, which hold fixture pointers, are rebuilt
  // before they are read again.
  fastSensorBoundsStale_ = true;
}

void PhysicsWorld::RefreshFastSensorBounds() {
  fastSensorBounds_.clear();
  for (const int body : fastSensors_) {
    const BodySlot& slot = bodies_[static_cast<std::size_t>(body)];
    // Left out here, a body that is not simulated is found by no query, just like a disabled one
    // in Box2D.
    if (!slot.rigidbody->m_simulated) continue;
    for (int collider : slot.colliders) {
      for (b2Fixture* fixture : colliders_[static_cast<std::size_t>(collider)].fixtures) {
        FastSensorBounds& sensor = fastSensorBounds_.emplace_back();
        sensor.fixture = fixture;
        fixture->GetShape()->ComputeAABB(&sensor.box, slot.body->GetTransform(), 0);
      }
    }
  }
  fastSensorBoundsStale_ = false;
}

void PhysicsWorld::CollectCircleOverlaps(glm::vec2 point, float radius, LayerMask mask,
                                         QueryTriggers triggers, std::size_t limit) {
  overlapScratch_.clear();
  // Written as a negated comparison so that a radius that is not a number is refused too; radius 0
  // is allowed.
  if (limit == 0 || !(radius >= 0.0f)) return;
  b2CircleShape circle;
  circle.m_radius = radius;
  const b2Transform at(ToB2(point), b2Rot(0.0f));
  b2AABB box;
  box.lowerBound = ToB2(point - glm::vec2(radius));
  box.upperBound = ToB2(point + glm::vec2(radius));
  CollectCandidates(box, mask);
  for (const b2Fixture* fixture : queryScratch_) {
    const ColliderSlot& slot = colliders_[static_cast<std::size_t>(SlotOf(fixture))];
    Collider2D* collider = slot.collider;
    if (!Accepts(*collider, mask, triggers)) continue;
    // Only a collider of several fixtures can come up twice; looking back for the others would make a
    // crowded query quadratic.
    if (slot.fixtures.size() > 1 &&
        std::find(overlapScratch_.begin(), overlapScratch_.end(), collider) != overlapScratch_.end())
      continue;
    const b2Shape* shape = fixture->GetShape();
    bool overlaps = false;
    // The candidates came from a box, whose corners reach beyond the circle, so each shape is
    // tested exactly.
    for (int32 child = 0; child < shape->GetChildCount() && !overlaps; ++child)
      overlaps = b2TestOverlap(&circle, 0, shape, child, at, fixture->GetBody()->GetTransform());
    if (!overlaps) continue;
    overlapScratch_.push_back(collider);
    if (overlapScratch_.size() == limit) break;
  }
}

int PhysicsWorld::OverlapCircle(glm::vec2 point, float radius, LayerMask mask, QueryTriggers triggers,
                                std::span<Collider2D*> results) {
  // Passing the span's size as the limit keeps the copy below within the caller's memory. When
  // more colliders overlap, the order of candidates decides which are returned.
  CollectCircleOverlaps(point, radius, mask, triggers, results.size());
  std::copy(overlapScratch_.begin(), overlapScratch_.end(), results.begin());
  return static_cast<int>(overlapScratch_.size());
}

void PhysicsWorld::OverlapCircleAll(glm::vec2 point, float radius, LayerMask mask, QueryTriggers triggers,
                                    std::vector<Collider2D*>& out) {
  CollectCircleOverlaps(point, radius, mask, triggers, std::numeric_limits<std::size_t>::max());
  // Assigning reuses the memory the caller's vector already has.
  out.assign(overlapScratch_.begin(), overlapScratch_.end());
}

Collider2D* PhysicsWorld::OverlapPoint(glm::vec2 point, LayerMask mask, QueryTriggers triggers) {
  b2AABB box;
  // The box is widened a little around the point to collect candidates; TestPoint makes the exact
  // decision.
  box.lowerBound = ToB2(point - glm::vec2(b2_linearSlop));
  box.upperBound = ToB2(point + glm::vec2(b2_linearSlop));
  CollectCandidates(box, mask);
  for (const b2Fixture* fixture : queryScratch_) {
    Collider2D* collider = colliders_[static_cast<std::size_t>(SlotOf(fixture))].collider;
    // The first match in candidate order wins, which says nothing about which collider lies on top
    // or nearest.
    if (Accepts(*collider, mask, triggers) && fixture->TestPoint(ToB2(point))) return collider;
  }
  return nullptr;
}

void PhysicsWorld::RaycastHits(const RaycastDef& query, std::vector<RaycastHit2D>& out) {
  out.clear();
  // An infinite distance would give an endless end point, so it is cut to a finite length.
  const float length = std::min(query.distance, Physics2D::kMaxCastDistance);
  // Box2D needs a ray of some length, and a zero direction cannot be normalized. The negated test
  // also refuses a distance that is not a number.
  if (glm::dot(query.direction, query.direction) <= 0.0f || !(length > 0.0f)) return;
  const glm::vec2 unit = glm::normalize(query.direction);
  const glm::vec2 origin = query.origin;
  const LayerMask mask = query.mask;
  class Collector final : public b2RayCastCallback {
   public:
    Collector(PhysicsWorld& world, LayerMask m, QueryTriggers t, bool nearest, float len,
              std::vector<RaycastHit2D>& hits)
        : world_(world), mask_(m), triggers_(t), nearest_(nearest), length_(len), hits_(hits) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
      Collider2D* collider = world_.colliders_[static_cast<std::size_t>(SlotOf(fixture))].collider;
      // Returning -1 tells Box2D to ignore this fixture and go on with the ray as it is.
      if (!world_.Accepts(*collider, mask_, triggers_)) return -1.0f;
      // The fraction counts along the cut ray: 0.25 of a length of 20 is a distance of 5.
      RaycastHit2D hit{collider, ToGlm(point), ToGlm(normal), ToGlm(point), fraction * length_, fraction};
      if (!nearest_) {
        hits_.push_back(hit);
        // Returning 1 leaves the ray at full length, so farther hits are reported too.
        return 1.0f;
      }
      if (hits_.empty())
        hits_.push_back(hit);
      else if (fraction < hits_.front().fraction)
        hits_.front() = hit;
      // Returning the fraction shortens Box2D's ray to this hit. Fast sensors are tested later
      // against the full ray, which is why the comparison above is still needed.
      return fraction;
    }

   private:
    PhysicsWorld& world_;
    LayerMask mask_;
    QueryTriggers triggers_;
    bool nearest_;
    float length_;
    std::vector<RaycastHit2D>& hits_;
  } collector(*this, mask, query.triggers, query.nearestOnly, length, out);
  const b2RayCastInput ray{ToB2(origin), ToB2(origin + unit * length), 1.0f};
  b2world_.RayCast(&collector, ray.p1, ray.p2);
  b2AABB reach;
  reach.lowerBound = b2Min(ray.p1, ray.p2);
  reach.upperBound = b2Max(ray.p1, ray.p2);
  // Box2D's ray cast does not see the disabled fast sensors, so they are collected by the ray's
  // box and tested one by one. The collector's return value is not needed for them.
  queryScratch_.clear();
  AppendFastSensorsIn(reach, mask);
  for (b2Fixture* fixture : queryScratch_) {
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      b2RayCastOutput hit;
      if (fixture->RayCast(&hit, ray, child))
        collector.ReportFixture(fixture, ray.p1 + hit.fraction * (ray.p2 - ray.p1), hit.normal, hit.fraction);
    }
  }
  // Nearest first, equal fractions in the order found; an insertion sort because a ray meets few
  // colliders and std::stable_sort takes a heap buffer on every call.
  for (std::size_t i = 1; i < out.size(); ++i)
    for (std::size_t j = i; j > 0 && out[j].fraction < out[j - 1].fraction; --j)
      std::swap(out[j], out[j - 1]);
  // One hit per collider (a chain or a many-piece collider is hit once, at its nearest piece).
  std::size_t kept = 0;
  // The front of the vector holds the hits kept so far. As they are sorted, the first hit of a
  // collider is its nearest: A, B, A becomes A, B.
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto begin = out.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(kept);
    if (std::none_of(begin, end, [&](const auto& u) { return u.collider == out[i].collider; }))
      out[kept++] = out[i];
  }
  out.resize(kept);
}

RaycastHit2D PhysicsWorld::CircleCast(glm::vec2 origin, float radius, glm::vec2 direction, float distance,
                                      LayerMask mask, QueryTriggers triggers) {
  RaycastHit2D best;
  const float length = std::min(distance, Physics2D::kMaxCastDistance);
  // Length 0 is allowed and tests the circle where it stands; the direction still has to be
  // nonzero.
  if (glm::dot(direction, direction) <= 0.0f || !(length >= 0.0f) || !(radius > 0.0f)) return best;
  const glm::vec2 unit = glm::normalize(direction);
  const glm::vec2 translation = unit * length;
  b2CircleShape circle;
  circle.m_radius = radius;
  const b2Transform start(ToB2(origin), b2Rot(0.0f));
  b2AABB box;
  // The box covers the circle at both ends of the path and so everything between them.
  box.lowerBound = ToB2(glm::min(origin, origin + translation) - glm::vec2(radius));
  box.upperBound = ToB2(glm::max(origin, origin + translation) + glm::vec2(radius));
  CollectCandidates(box, mask);
  // Higher than any fraction a cast can report, so the first hit is accepted.
  best.fraction = 2.0f;
  for (const b2Fixture* fixture : queryScratch_) {
    Collider2D* collider = colliders_[static_cast<std::size_t>(SlotOf(fixture))].collider;
    if (!Accepts(*collider, mask, triggers)) continue;
    const b2Shape* shape = fixture->GetShape();
    const b2Transform& pose = fixture->GetBody()->GetTransform();
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      if (b2TestOverlap(&circle, 0, shape, child, start, pose)) {
        // Starting inside: a hit at the origin, facing back along the cast.
        best = {collider, origin, -unit, origin, 0.0f, 0.0f};
        // No hit can be nearer than a distance of 0, so the remaining candidates need no test.
        return best;
      }
      b2ShapeCastInput input;
      input.proxyA.Set(shape, child);
      // Polygons carry a thin skin in Box2D; measure against the authored outline.
      if (shape->GetType() != b2Shape::e_circle) input.proxyA.m_radius = 0.0f;
      input.proxyB.Set(&circle, 0);
      input.transformA = pose;
      input.transformB = start;
      input.translationB = ToB2(translation);
      b2ShapeCastOutput output;
      // Skips misses and hits no nearer than the best so far; at equal fractions the first one
      // found stays.
      if (!b2ShapeCast(&output, &input) || output.lambda >= best.fraction) continue;
      // Where the circle's centre is on contact: from (0, 0) along (10, 0) with lambda 0.3 it is
      // (3, 0). The normal points from the touched surface to this centre.
      const glm::vec2 centre = origin + translation * output.lambda;
      const glm::vec2 outward = glm::normalize(centre - ToGlm(output.point));
      // Box2D reports the point on the skin it keeps around polygons and edges; move it onto the outline.
      const float skin = shape->GetType() == b2Shape::e_circle ? 0.0f : b2_polygonRadius;
      best = {collider,     ToGlm(output.point) - outward * skin, outward, centre, output.lambda * length,
              output.lambda};
    }
  }
  // A miss returns a fresh result, so the starting fraction of 2 never reaches the caller.
  if (!best.collider) return {};
  return best;
}

}  // namespace Engine
