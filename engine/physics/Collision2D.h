#pragma once
// Engine::Collision2D: what OnCollision…2D receives, seen from the receiving side: `collider` is the
// receiver's own collider, `otherCollider` the one it touches (so `otherCollider->attachedRigidbody()`
// is "the other's body"). Contact points and normal are those of the moment the contact began; the
// normal points from the receiver towards the other collider. Pointers stay valid during the call.
#include <glm/vec2.hpp>

namespace Engine {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
  glm::vec2 point{0.0f, 0.0f};
  glm::vec2 normal{0.0f, 0.0f};
};

struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;        // the receiver's body, or null
  Rigidbody2D* otherRigidbody = nullptr;   // the other's body, or null
  GameObject* gameObject = nullptr;        // the other collider's object
  glm::vec2 relativeVelocity{0.0f, 0.0f};  // the other's velocity minus the receiver's
  ContactPoint2D contacts[2];
  int contactCount = 0;
};

}  // namespace Engine
