#pragma once
// Engine::CircleCollider2D: a circle of m_radius around the offset (scaled by the larger scale axis).
#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
 public:
  [[nodiscard]] float radius() const { return m_radius; }
  void setRadius(float value);
  void BuildShapes(std::vector<ColliderShape>& out) const override;

  static void Describe(TypeBuilder<CircleCollider2D>& type) {
    type.field("m_radius", &CircleCollider2D::m_radius);
  }
  float m_radius = 0.5f;
};

}  // namespace Engine
