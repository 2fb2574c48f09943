/*
 * Describes the collider as a single polygon shape whose points already include the collider's
 * offset, and calls Refresh once its points have been replaced.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace Engine {

ENGINE_REGISTER_TYPE(PolygonCollider2D, Engine::Collider2D);

void PolygonCollider2D::setPoints(std::vector<glm::vec2> points) {
  m_points = std::move(points);
  Refresh();
}

void PolygonCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
  ColliderShape shape{ColliderShape::Kind::Polygon, m_offset, 0.0f, {}, false};
  for (glm::vec2 point : m_points) shape.points.push_back(point + m_offset);
  out.push_back(std::move(shape));
}

}  // namespace Engine
