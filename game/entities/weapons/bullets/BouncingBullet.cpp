/*
 * Handles walls by looking ahead instead of reacting to a collision. Each physics step casts over
 * the distance about to be covered and, if a wall is in the way, puts the body at the contact
 * point, mirrors its velocity and turns the sprites to match. Damage takes the separate trigger
 * path of the base class, ending in the OnContact override.
 */
#include "game/entities/weapons/bullets/BouncingBullet.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameManager.h"
#include "game/entities/weapons/bullets/HitTarget.h"

namespace Game::Entities::Bullets {

ENGINE_REGISTER_TYPE(BouncingBullet, Bullet);

namespace {
// Leaves the wall's surface so the next cast does not start touching it.
constexpr float kSkin = 0.005f;
}  // namespace

void BouncingBullet::Describe(Engine::TypeBuilder<BouncingBullet>& type) {
  type.field("m_radius", &BouncingBullet::m_radius);
}

void BouncingBullet::FixedUpdate() {
  Engine::Rigidbody2D* body = rigidbody();
  if (!body || isDestroyed()) return;
  const glm::vec2 velocity = body->velocity();
  const float travel = glm::length(velocity) * Engine::Time::fixedDeltaTime();
  // A body at rest stops here, which also keeps the division below from dividing by zero.
  if (travel <= 0.0f) return;
  const glm::vec2 direction = velocity / glm::length(velocity);
  const Engine::RaycastHit2D hit =
      Engine::Physics2D::CircleCast(body->position(), m_radius, direction, travel,
                                    GameManager::config().game.whatIsWall, Engine::QueryTriggers::Ignore);
  // Only a surface facing the travel counts: direction (1, 0) against normal (-1, 0) gives -1 and
  // bounces. Reflecting while moving along or away from a wall would turn the bullet back into it.
  if (!hit || glm::dot(hit.normal, direction) >= 0.0f) return;
  const glm::vec2 reflected = glm::reflect(velocity, hit.normal);
  body->setPosition(hit.centroid + hit.normal * kSkin);
  body->setVelocity(reflected);
  OrientAlong(glm::normalize(reflected));
  ++bounces_;
}

// Other bodies and scenery are ignored; boxes are damaged and passed through.
void BouncingBullet::OnContact(const HitTarget& target) {
  if (!target.damageable) return;
  OnTriggerEnterTarget(*target.damageable, damages());
  if (target.kind != HitTarget::Kind::Box) DestroyBullet();
}

}  // namespace Game::Entities::Bullets
