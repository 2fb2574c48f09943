#pragma once
// Engine::EdgeCollider2D: a chain of line segments through m_points (closed when m_loop), for walls.
// Edges have no inside: they stop bodies from either side and never contain a point.
#include "engine/physics/Collider2D.h"

namespace Engine {

class EdgeCollider2D : public Collider2D {
 public:
  [[nodiscard]] const std::vector<glm::vec2>& points() const { return m_points; }
  void setPoints(std::vector<glm::vec2> points);
  void BuildShapes(std::vector<ColliderShape>& out) const override;

  static void Describe(TypeBuilder<EdgeCollider2D>& type) {
    type.field("m_points", &EdgeCollider2D::m_points).field("m_loop", &EdgeCollider2D::m_loop);
  }
  std::vector<glm::vec2> m_points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
  bool m_loop = false;
};

}  // namespace Engine
