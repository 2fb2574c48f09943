#pragma once
// Engine::BoxCollider2D: a box of m_size centred on the offset, aligned with the object's axes.
#include "engine/physics/Collider2D.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
 public:
  [[nodiscard]] glm::vec2 size() const { return m_size; }
  void setSize(glm::vec2 value);
  void BuildShapes(std::vector<ColliderShape>& out) const override;

  static void Describe(TypeBuilder<BoxCollider2D>& type) { type.field("m_size", &BoxCollider2D::m_size); }
  glm::vec2 m_size{1.0f, 1.0f};
};

}  // namespace Engine
