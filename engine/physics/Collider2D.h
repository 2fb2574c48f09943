#pragma once
// Engine::Collider2D: the base of every 2D collider (circle, box, polygon, edge chain).
//
// A collider belongs to the nearest enabled Rigidbody2D on its object or an ancestor (attachedRigidbody);
// without one it is static, on a static body of its own object. Its shapes, layer and trigger flag are
// read when it is enabled (and on Refresh()); a disabled collider takes part in nothing and its touching
// pairs end with an Exit call. Contacts call OnTrigger…/OnCollision… on the behaviours of the collider's
// object and, when different, of its body's object.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsMaterial2D.h"

namespace Engine {

class Rigidbody2D;
class PhysicsWorld;

class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  [[nodiscard]] bool isTrigger() const { return m_isTrigger; }
  void setIsTrigger(bool value);
  [[nodiscard]] glm::vec2 offset() const { return m_offset; }
  void setOffset(glm::vec2 value);
  [[nodiscard]] const PhysicsMaterial2D& sharedMaterial() const { return m_material; }
  void setSharedMaterial(const PhysicsMaterial2D& material);
  [[nodiscard]] float density() const { return m_density; }

  // The body this collider is part of; null for a static, body-less collider.
  [[nodiscard]] Rigidbody2D* attachedRigidbody() const;
  // Whether the world point lies inside the collider (false while it is not simulated).
  [[nodiscard]] bool OverlapPoint(glm::vec2 point) const;
  // Rebuilds the shapes after a change of size, scale, layer or place relative to the body.
  void Refresh();

  // The shapes in the object's local space (offset applied).
  virtual void BuildShapes(std::vector<ColliderShape>& out) const = 0;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Collider2D>& type) {
    type.field("m_isTrigger", &Collider2D::m_isTrigger)
        .field("m_offset", &Collider2D::m_offset)
        .field("m_material", &Collider2D::m_material)
        .field("m_density", &Collider2D::m_density);
  }

  bool m_isTrigger = false;
  glm::vec2 m_offset{0.0f, 0.0f};
  PhysicsMaterial2D m_material;
  float m_density = 1.0f;

 private:
  friend class PhysicsWorld;
  int colliderIndex_ = -1;  // slot in the physics world, -1 while not simulated
};

}  // namespace Engine
