/*
 * Describes a box as one four-cornered polygon around the collider's offset, calling Refresh after
 * a size change.
 */
#include "engine/physics/BoxCollider2D.h"

namespace Engine {

ENGINE_REGISTER_TYPE(BoxCollider2D, Engine::Collider2D);

void BoxCollider2D::setSize(glm::vec2 value) {
  m_size = value;
  Refresh();
}

void BoxCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
  // Corners run counter-clockwise from the lower left. Size (2, 4) at offset (1, 0) spans x 0 to 2
  // and y -2 to 2.
  const glm::vec2 half = m_size * 0.5f;
  out.push_back({ColliderShape::Kind::Polygon,
                 m_offset,
                 0.0f,
                 {m_offset + glm::vec2(-half.x, -half.y), m_offset + glm::vec2(half.x, -half.y),
                  m_offset + glm::vec2(half.x, half.y), m_offset + glm::vec2(-half.x, half.y)},
                 false});
}

}  // namespace Engine
