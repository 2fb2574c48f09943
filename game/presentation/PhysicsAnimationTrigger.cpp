/*
 * Filters beginning collisions by tag and invokes the bound event on a match; with otherTags
 * empty, nothing matches.
 */
#include "game/presentation/PhysicsAnimationTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Game::Misc {

ENGINE_REGISTER_TYPE(PhysicsAnimationTrigger, Engine::Behaviour);

void PhysicsAnimationTrigger::OnCollisionEnter2D(const Engine::Collision2D& collision) {
  if (!collision.otherCollider) return;
  // The body's tag takes precedence, so a collider attached to a body is judged by the body's tag,
  // not its own.
  const std::string& tag =
      collision.otherRigidbody ? collision.otherRigidbody->tag() : collision.otherCollider->tag();
  if (std::find(otherTags.begin(), otherTags.end(), tag) != otherTags.end()) onCollisionEnter2D.Invoke();
}

}  // namespace Game::Misc
