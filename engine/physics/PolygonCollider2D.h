#pragma once
// Engine::PolygonCollider2D: a convex polygon of 3 to 8 points (m_points, counter-clockwise or not).
// A polygon that is not usable (too few or too many points, degenerate) is logged once and left out.
#include "engine/physics/Collider2D.h"

namespace Engine {

class PolygonCollider2D : public Collider2D {
 public:
  [[nodiscard]] const std::vector<glm::vec2>& points() const { return m_points; }
  void setPoints(std::vector<glm::vec2> points);
  void BuildShapes(std::vector<ColliderShape>& out) const override;

  static void Describe(TypeBuilder<PolygonCollider2D>& type) {
    type.field("m_points", &PolygonCollider2D::m_points);
  }
  std::vector<glm::vec2> m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}};
};

}  // namespace Engine
