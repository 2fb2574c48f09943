/*
 * Hands the world a single chain built from the points.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace Engine {

ENGINE_REGISTER_TYPE(EdgeCollider2D, Engine::Collider2D);

void EdgeCollider2D::setPoints(std::vector<glm::vec2> points) {
  m_points = std::move(points);
  Refresh();
}

void EdgeCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
  // Chains are built from their points alone, so the offset must go into each point.
  ColliderShape shape{ColliderShape::Kind::Chain, m_offset, 0.0f, {}, m_loop};
  for (glm::vec2 point : m_points) shape.points.push_back(point + m_offset);
  out.push_back(std::move(shape));
}

}  // namespace Engine
