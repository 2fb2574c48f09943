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
  if (owner.IsOwnerBody(other)) {
    target.kind = Kind::OwnerBody;
    return target;
  }
  if (const Engine::Rigidbody2D* body = other.attachedRigidbody()) {
    Engine::GameObject& object = body->gameObject();
    target.object = &object;
    target.kind = Kind::OtherBody;
    if (object.CompareTag("Player")) {
      target.player = object.GetComponent<Player>();
      if (target.player) target.kind = Kind::Player;
    } else if (object.CompareTag("Enemy")) {
      target.enemy = object.GetComponent<Enemies::AEnemy>();
      if (target.enemy) target.kind = Kind::Enemy;
    }
    return target;
  }
  Engine::GameObject& object = other.gameObject();
  target.object = &object;
  if (object.CompareTag("Box")) {
    target.box = object.GetComponentInParent<Props::Box>(true);
    if (target.box) target.kind = Kind::Box;
  }
  return target;
}

}  // namespace Game::Entities::Bullets
