/*
 * Ties a collider's enabled life to a slot in the physics world: enabling adds it, disabling or
 * destruction removes it, and each setter stores its value first and then re-adds the collider so
 * that the world reads it.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Collider2D, Engine::Behaviour);

Collider2D::~Collider2D() {
  if (colliderIndex_ >= 0) PhysicsWorld::Get().RemoveCollider(*this);
}

void Collider2D::OnEnable() {
  PhysicsWorld::Get().AddCollider(*this);
}
void Collider2D::OnDisable() {
  PhysicsWorld::Get().RemoveCollider(*this);
}

void Collider2D::Refresh() {
  // Without a slot there is nothing to rebuild; the stored values are read when the collider is
  // enabled.
  if (colliderIndex_ < 0) return;
  PhysicsWorld::Get().RemoveCollider(*this);
  PhysicsWorld::Get().AddCollider(*this);
}

void Collider2D::setIsTrigger(bool value) {
  m_isTrigger = value;
  Refresh();
}

void Collider2D::setOffset(glm::vec2 value) {
  m_offset = value;
  Refresh();
}

void Collider2D::setSharedMaterial(const PhysicsMaterial2D& material) {
  m_material = material;
  Refresh();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return PhysicsWorld::Get().AttachedRigidbody(*this);
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
  return PhysicsWorld::Get().ColliderContains(*this, point);
}

}  // namespace Engine
