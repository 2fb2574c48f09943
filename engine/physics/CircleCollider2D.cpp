/*
 * Supplies the physics world with one circle shape, and has the fixtures rebuilt when the radius
 * of a live collider changes.
 */
#include "engine/physics/CircleCollider2D.h"

namespace Engine {

ENGINE_REGISTER_TYPE(CircleCollider2D, Engine::Collider2D);

void CircleCollider2D::setRadius(float value) {
  m_radius = value;
  Refresh();
}

void CircleCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
  out.push_back({ColliderShape::Kind::Circle, m_offset, m_radius, {}, false});
}

}  // namespace Engine
