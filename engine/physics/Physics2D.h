#pragma once
// Engine::Physics2D: queries against the colliders being simulated now, and the layer collision matrix.
//
// Every query takes a layer mask (the layers of the colliders' objects to consider) and whether trigger
// colliders count (QueryTriggers::Include by default). Disabled colliders and colliders of inactive
// objects are never found. Results point at live colliders; they stay valid until the end of the frame.
// Queries cost no allocation except the forms answering a std::vector (and those filling one while it
// grows).
#include <glm/vec2.hpp>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/TagsAndLayers.h"
#include "engine/physics/RaycastHit2D.h"

namespace Engine {

class Collider2D;

enum class QueryTriggers : std::uint8_t { Include = 0, Ignore = 1 };

class Physics2D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  [[nodiscard]] static std::vector<Collider2D*> OverlapCircleAll(
      glm::vec2 point, float radius, LayerMask layerMask = LayerMask::Everything(),
      QueryTriggers triggers = QueryTriggers::Include);
  // Fills `results` (cleared first) with every overlapping collider; a vector kept from call to call
  // allocates only while it grows.
  static void OverlapCircleAll(glm::vec2 point, float radius, std::vector<Collider2D*>& results,
                               LayerMask layerMask = LayerMask::Everything(),
                               QueryTriggers triggers = QueryTriggers::Include);
  // Fills `results` with at most results.size() colliders; answers how many.
  static int OverlapCircleNonAlloc(glm::vec2 point, float radius, std::span<Collider2D*> results,
                                   LayerMask layerMask = LayerMask::Everything(),
                                   QueryTriggers triggers = QueryTriggers::Include);
  // Any one collider overlapping the circle, or null.
  [[nodiscard]] static Collider2D* OverlapCircle(glm::vec2 point, float radius,
                                                 LayerMask layerMask = LayerMask::Everything(),
                                                 QueryTriggers triggers = QueryTriggers::Include);
  // A collider containing the point, or null.
  [[nodiscard]] static Collider2D* OverlapPoint(glm::vec2 point,
                                                LayerMask layerMask = LayerMask::Everything(),
                                                QueryTriggers triggers = QueryTriggers::Include);

  // The nearest hit along the ray (direction need not be unit length; a zero direction hits nothing).
  [[nodiscard]] static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = kInfinity,
                                            LayerMask layerMask = LayerMask::Everything(),
                                            QueryTriggers triggers = QueryTriggers::Include);
  // Every hit along the ray, nearest first.
  [[nodiscard]] static std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                                            float distance = kInfinity,
                                                            LayerMask layerMask = LayerMask::Everything(),
                                                            QueryTriggers triggers = QueryTriggers::Include);
  // The first collider a circle of `radius` touches when moved from origin along direction. An infinite
  // distance is cut to kMaxCastDistance.
  [[nodiscard]] static RaycastHit2D CircleCast(glm::vec2 origin, float radius, glm::vec2 direction,
                                               float distance = kInfinity,
                                               LayerMask layerMask = LayerMask::Everything(),
                                               QueryTriggers triggers = QueryTriggers::Include);
  static constexpr float kMaxCastDistance = 10000.0f;

  // The collision matrix (also loaded from the project file's "collisionMatrix").
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  [[nodiscard]] static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace Engine
