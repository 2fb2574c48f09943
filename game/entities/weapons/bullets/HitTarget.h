#pragma once
// Game::Entities::Bullets::HitTarget: what a collider touched by a projectile or damage area is, told
// apart by tags: a fighter's body carries "Player", a bug's body "Enemy", a box's collider (which has no
// body) "Box"; any other body is an obstacle, any other body-less collider is scenery (walls).
#include <cstdint>

namespace Engine {
class Collider2D;
class GameObject;
}  // namespace Engine
namespace Game::Entities {
class Player;
}
namespace Game::Entities::Enemies {
class AEnemy;
}
namespace Game::Entities::Props {
class Box;
}

namespace Game::Entities::Bullets {

class ShotOwner;

struct HitTarget {
  enum class Kind : std::uint8_t { OwnerBody, Player, Enemy, OtherBody, Box, Scenery };

  Kind kind = Kind::Scenery;
  Engine::GameObject* object = nullptr;  // the body's object, or the collider's own without a body
  Player* player = nullptr;
  Enemies::AEnemy* enemy = nullptr;
  Props::Box* box = nullptr;

  [[nodiscard]] static HitTarget Of(const Engine::Collider2D& other, const ShotOwner& owner);
};

}  // namespace Game::Entities::Bullets
