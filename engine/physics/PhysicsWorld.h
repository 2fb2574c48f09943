#pragma once
// Engine::PhysicsWorld: the Box2D world behind Rigidbody2D, the colliders and Physics2D. Engine-internal
// (game code uses those classes; this header is the one place Box2D types appear).
//
// A part of the engine context, stepped by PhysicsModule. One Step(dt), in order:
//   1. transforms moved since the last step teleport their bodies;
//   2. Box2D steps; fast sensors (see Rigidbody2D) are moved by us and swept for overlaps. They are kept
//      out of Box2D's broad phase (their bodies are disabled there), so hundreds of bullets cost Box2D
//      nothing; the queries find them by a scan of their own list;
//   3. simulated poses are written back to the transforms;
//   4. contact callbacks: Enter and Exit for pairs that began or ended during the step (a pair that did
//      both gets Enter then Exit), then Stay for every pair that was already touching, asleep or not.
// Callbacks go only to live behaviours whose object was not asked to be destroyed. Bodies and colliders
// may be created, enabled, disabled or destroyed inside a callback: creation takes part from the next
// step; a collider disabled or destroyed ends its pairs at once (Exit to both sides that are still
// live), so no later call names it.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <array>
#include <filesystem>
#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/TagsAndLayers.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PairIndex.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace Engine {

class Behaviour;
class Collider2D;
class GameObject;
class Rigidbody2D;

class PhysicsWorld : private b2ContactListener, private b2ContactFilter {
 public:
  static PhysicsWorld& Get();

  // Reads "collisionMatrix": {"ignore": [["LayerA", "LayerB"], ...]} from the project file, if present.
  // Unknown layer names or a malformed matrix throw LoadError naming the file and the entry.
  void LoadCollisionMatrix(const nlohmann::json& project, const std::string& file);
  void LoadCollisionMatrix(const std::filesystem::path& projectFile);
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
  [[nodiscard]] bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  void Step(float deltaTime);
  // Shifts every moving body's drawing back from its last step by (1 - interpolation) of that step, so
  // frames between steps show it between its last two poses. A body moved since its step is drawn where
  // it is.
  void SetDrawOffsets(float interpolation);
  // Forgets every body and pair (components that are still enabled re-register when enabled again).
  void Reset();

  [[nodiscard]] std::size_t bodyCount() const { return b2world_.GetBodyCount(); }
  [[nodiscard]] std::size_t touchingPairCount() const;
  [[nodiscard]] b2World& box2d() { return b2world_; }

  // Components' side ---------------------------------------------------------------------------------
  void AddBody(Rigidbody2D& rigidbody);
  void RemoveBody(Rigidbody2D& rigidbody);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  [[nodiscard]] b2Body* BodyOf(const Rigidbody2D& rigidbody) const;
  // Puts the body (if it has one) at a pose at once.
  void Teleport(const Rigidbody2D& rigidbody, glm::vec2 position, float degrees);
  [[nodiscard]] Rigidbody2D* AttachedRigidbody(const Collider2D& collider) const;
  [[nodiscard]] bool ColliderContains(const Collider2D& collider, glm::vec2 point) const;
  // Re-applies mass, drag, type and flags after a change on the component.
  void ApplyBodySettings(Rigidbody2D& rigidbody);

  // Queries (Physics2D) ------------------------------------------------------------------------------
  int OverlapCircle(glm::vec2 point, float radius, LayerMask mask, QueryTriggers triggers,
                    std::span<Collider2D*> results);
  // Fills `out` with every collider overlapping the circle (its capacity is kept: no allocation once grown).
  void OverlapCircleAll(glm::vec2 point, float radius, LayerMask mask, QueryTriggers triggers,
                        std::vector<Collider2D*>& out);
  Collider2D* OverlapPoint(glm::vec2 point, LayerMask mask, QueryTriggers triggers);
  // A ray query: from origin along direction (any length but zero) for distance, against the colliders the
  // mask and the trigger rule accept; all hits nearest first, or only the nearest one.
  struct RaycastDef {
    glm::vec2 origin{0.0f, 0.0f};
    glm::vec2 direction{1.0f, 0.0f};
    float distance = Physics2D::kInfinity;
    LayerMask mask = LayerMask::Everything();
    QueryTriggers triggers = QueryTriggers::Include;
    bool nearestOnly = false;
  };
  void RaycastHits(const RaycastDef& ray, std::vector<RaycastHit2D>& out);
  RaycastHit2D CircleCast(glm::vec2 origin, float radius, glm::vec2 direction, float distance, LayerMask mask,
                          QueryTriggers triggers);

 private:
  friend class EngineContext;
  PhysicsWorld();

  struct BodySlot {
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null: the static body of a body-less collider's object
    GameObject* object = nullptr;
    glm::vec2 lastPosition{0.0f, 0.0f};
    float lastRotation = 0.0f;
    std::vector<int> colliders;  // collider slots on this body
    bool fastSensor = false;
  };
  struct ColliderSlot {
    Collider2D* collider = nullptr;
    int body = -1;
    std::vector<b2Fixture*> fixtures;
    // Indices into pairs_ of the pairs it is in, ascending (ended ones stay until Compact), so ending a
    // collider's pairs does not walk every pair.
    std::vector<std::size_t> pairs;
  };
  enum class PairSource : std::uint8_t { Box2D, Sweep };
  struct Pair {
    int a = -1;  // collider slots, a < b
    int b = -1;
    int touching = 0;  // Box2D contacts touching (a chain or several pieces may touch more than once)
    PairSource source = PairSource::Box2D;
    bool alive = true;
    bool isNew = true;     // began during this step: no Stay yet
    bool seen = false;     // sweep pairs: found again this step
    bool entered = false;  // its Enter was delivered, so its end owes an Exit
    ContactPoint2D contact;
  };
  enum class ContactEventKind : std::uint8_t { Enter, Exit };
  struct ContactEvent {
    ContactEventKind kind;
    int a;
    int b;
    ContactPoint2D contact;
  };

  // b2ContactListener, b2ContactFilter
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

  int NewBodySlot();
  int StaticBodyFor(GameObject& object);
  void ReleaseBodyIfUnused(int body);
  void CreateFixtures(ColliderSlot& slot);
  void DestroyFixtures(ColliderSlot& slot);
  // Box2D updates no contact between a static body and a sleeping one, so a trigger laid on a resting
  // body, or moved onto it, would never be met: wake the dynamic bodies under these fixtures.
  void WakeBodiesUnder(const std::vector<b2Fixture*>& fixtures);
  void RefreshBodyMode(int body);
  void SetFastSensor(int body, bool fastSensor);
  void ApplyMass(BodySlot& slot);
  void EndPairsOf(int collider);

  void SyncTransformsToBodies();
  void MoveFastSensors(float deltaTime);
  void SweepFastSensor(int body, glm::vec2 from, glm::vec2 to);
  static bool SweepHits(const b2Shape& moving, const b2Transform& start, glm::vec2 translation,
                        const b2Shape& still, int child, const b2Transform& stillPose);
  void RecordSweepContact(int self, int other, bool overlapsAtEnd, glm::vec2 where);
  void WriteBackTransforms();
  void DispatchContacts();
  void Deliver(ContactEventKind kind, int self, int other, const ContactPoint2D& contact, bool stay);
  void Compact();

  Pair* FindPair(int a, int b);
  Pair& AddPair(int a, int b, PairSource source);
  void KillPair(Pair& pair);
  [[nodiscard]] bool Accepts(const Collider2D& collider, LayerMask mask, QueryTriggers triggers) const;
  // Fills queryScratch_ with the fixtures whose bounds overlap `box`: Box2D's tree, then the fast sensors
  // on a layer of `mask`.
  void CollectCandidates(const b2AABB& box, LayerMask mask);
  // Fills overlapScratch_ with at most `limit` colliders overlapping the circle, each once, in the order
  // found.
  void CollectCircleOverlaps(glm::vec2 point, float radius, LayerMask mask, QueryTriggers triggers,
                             std::size_t limit);
  void AppendFastSensorsIn(const b2AABB& box, LayerMask mask);
  void RefreshFastSensorLayers();
  void RefreshFastSensorBounds();
  [[nodiscard]] static int SlotOf(const b2Fixture* fixture) {
    return static_cast<int>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer) - 1;
  }
  static std::uint64_t PairKey(int a, int b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
  }

  b2World b2world_;
  std::vector<BodySlot> bodies_;
  std::vector<int> freeBodies_;
  std::unordered_map<const GameObject*, int> staticBodies_;
  std::vector<ColliderSlot> colliders_;
  std::vector<int> freeColliders_;
  std::vector<Pair> pairs_;
  PairIndex pairIndex_;
  std::vector<ContactEvent> events_;
  std::vector<std::vector<Behaviour*>> receiverScratch_;  // one per nesting depth of deliveries
  std::vector<b2Fixture*> queryScratch_;
  std::vector<Collider2D*> overlapScratch_;
  struct FastSensorBounds {
    b2AABB box;
    b2Fixture* fixture = nullptr;
  };
  std::vector<int> fastSensors_;  // body slots, in the order they became fast sensors
  // Where the simulated fast sensors are, rebuilt when a query needs them after any of them moved
  // (stale) or was added, removed or changed (changed: their layers must be read again too).
  std::vector<FastSensorBounds> fastSensorBounds_;
  LayerMask fastSensorLayers_;  // every fast sensor's layers (a superset of those simulated)
  bool fastSensorBoundsStale_ = true;
  bool fastSensorsChanged_ = true;
  std::array<std::uint32_t, TagsAndLayers::kLayerCount> collidesWith_{};
  int dispatchDepth_ = 0;
  bool stepping_ = false;
};

}  // namespace Engine
