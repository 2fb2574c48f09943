#pragma once
// Engine::RaycastHit2D: the answer of a ray or circle cast. False (collider null) when nothing was hit.
// distance is along the cast from its origin; fraction is distance / the cast's length (0 when the cast
// starts inside the collider). The normal points away from the hit surface.
#include <glm/vec2.hpp>

namespace Engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  glm::vec2 point{0.0f, 0.0f};
  glm::vec2 normal{0.0f, 0.0f};
  glm::vec2 centroid{0.0f, 0.0f};  // circle casts: the circle's centre at the hit
  float distance = 0.0f;
  float fraction = 0.0f;

  [[nodiscard]] Rigidbody2D* rigidbody() const;
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace Engine
