#pragma once
// Game::Entities::Bullets::HitTarget: what a collider touched by a projectile or damage area is, told
// apart by tags: a fighter's body carries "Player", a bug's body "Enemy", a box's collider (which has no
// body) "Box"; any other body is an obstacle, any other body-less collider is scenery (walls). The kind
// picks the row of a projectile's contact rules; the damage itself goes through `damageable` alone.
#include <cstdint>

namespace Engine {
class Collider2D;
class GameObject;
}  // namespace Engine
namespace Game::Entities {
class ADamageable;
}

namespace Game::Entities::Bullets {

class ShotOwner;

struct HitTarget {
  enum class Kind : std::uint8_t { OwnerBody, Player, Enemy, OtherBody, Box, Scenery };

  Kind kind = Kind::Scenery;
  Engine::GameObject* object = nullptr;  // the body's object, or the collider's own without a body
  // The fighter, bug or box; none for the other kinds.
  ADamageable* damageable = nullptr;

  [[nodiscard]] static HitTarget Of(const Engine::Collider2D& other, const ShotOwner& owner);
  // The fighter, bug or box an object is by its tag, or none.
  [[nodiscard]] static ADamageable* DamageableOf(Engine::GameObject& object);
};

}  // namespace Game::Entities::Bullets
