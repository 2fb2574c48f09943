/*
 * Sorts a touched collider into a Kind and finds the ADamageable behind it. Of rules out the
 * owner, then splits on whether the collider has a body; DamageableOf picks the component to look
 * up from the tag, and a null result falls back to OtherBody or Scenery. As a result, damageable
 * is set exactly for Player, Enemy and Box.
 */
#include "game/entities/weapons/bullets/HitTarget.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/entities/Player.h"
#include "game/entities/enemies/AEnemy.h"
#include "game/entities/props/Box.h"
#include "game/entities/weapons/bullets/ShotOwner.h"

namespace Game::Entities::Bullets {

HitTarget HitTarget::Of(const Engine::Collider2D& other, const ShotOwner& owner) {
  HitTarget target;
  // Has to come first, or the owner would be sorted like any other fighter. Both object and
  // damageable stay null in this case.
  if (owner.IsOwnerBody(other)) {
    target.kind = Kind::OwnerBody;
    return target;
  }
  if (const Engine::Rigidbody2D* body = other.attachedRigidbody()) {
    Engine::GameObject& object = body->gameObject();
    target.object = &object;
    // A box is told by its body-less collider; a body tagged "Box" is only an obstacle.
    if (!object.CompareTag("Box")) target.damageable = DamageableOf(object);
    if (!target.damageable) {
      target.kind = Kind::OtherBody;
    } else {
      // "Box" was excluded above, so a damageable found here came from the "Player" or "Enemy"
      // tag.
      target.kind = object.CompareTag("Player") ? Kind::Player : Kind::Enemy;
    }
    return target;
  }
  Engine::GameObject& object = other.gameObject();
  target.object = &object;
  if (object.CompareTag("Box")) target.damageable = DamageableOf(object);
  target.kind = target.damageable ? Kind::Box : Kind::Scenery;
  return target;
}

ADamageable* HitTarget::DamageableOf(Engine::GameObject& object) {
  if (object.CompareTag("Player")) return object.GetComponent<Player>();
  if (object.CompareTag("Enemy")) return object.GetComponent<Enemies::AEnemy>();
  if (object.CompareTag("Box")) return object.GetComponentInParent<Props::Box>(true);
  return nullptr;
}

}  // namespace Game::Entities::Bullets
