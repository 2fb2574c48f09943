/*
 * Forwards each static query and layer matrix call to the physics world and adapts only the way
 * results come back. The vector forms pass a vector to be filled, the single-collider form asks
 * for at most one result, and both ray casts share one world call that differs in its nearest-only
 * flag.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Rigidbody2D* RaycastHit2D::rigidbody() const {
  // A ray that hit nothing gives a result without a collider, so the body is null too.
  return collider ? collider->attachedRigidbody() : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 point, float radius, LayerMask layerMask,
                                                     QueryTriggers triggers) {
  std::vector<Collider2D*> found;
  OverlapCircleAll(point, radius, found, layerMask, triggers);
  return found;
}

void Physics2D::OverlapCircleAll(glm::vec2 point, float radius, std::vector<Collider2D*>& results,
                                 LayerMask layerMask, QueryTriggers triggers) {
  PhysicsWorld::Get().OverlapCircleAll(point, radius, layerMask, triggers, results);
}

int Physics2D::OverlapCircleNonAlloc(glm::vec2 point, float radius, std::span<Collider2D*> results,
                                     LayerMask layerMask, QueryTriggers triggers) {
  return PhysicsWorld::Get().OverlapCircle(point, radius, layerMask, triggers, results);
}

Collider2D* Physics2D::OverlapCircle(glm::vec2 point, float radius, LayerMask layerMask,
                                     QueryTriggers triggers) {
  Collider2D* found[1] = {nullptr};
  // The one-element span makes the world stop at the first overlap it finds, which need not be the
  // nearest collider.
  return PhysicsWorld::Get().OverlapCircle(point, radius, layerMask, triggers, found) > 0 ? found[0]
                                                                                          : nullptr;
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, LayerMask layerMask, QueryTriggers triggers) {
  return PhysicsWorld::Get().OverlapPoint(point, layerMask, triggers);
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask layerMask,
                                QueryTriggers triggers) {
  // Kept per thread, so a ray cast allocates only while the vector grows; RaycastHits clears it
  // before use.
  thread_local std::vector<RaycastHit2D> hits;
  PhysicsWorld::Get().RaycastHits({origin, direction, distance, layerMask, triggers, true}, hits);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                LayerMask layerMask, QueryTriggers triggers) {
  std::vector<RaycastHit2D> hits;
  // The last flag asks for every hit; the world sorts them and keeps one for each collider.
  PhysicsWorld::Get().RaycastHits({origin, direction, distance, layerMask, triggers, false}, hits);
  return hits;
}

RaycastHit2D Physics2D::CircleCast(glm::vec2 origin, float radius, glm::vec2 direction, float distance,
                                   LayerMask layerMask, QueryTriggers triggers) {
  return PhysicsWorld::Get().CircleCast(origin, radius, direction, distance, layerMask, triggers);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsWorld::Get().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  return PhysicsWorld::Get().GetIgnoreLayerCollision(layerA, layerB);
}

}  // namespace Engine
