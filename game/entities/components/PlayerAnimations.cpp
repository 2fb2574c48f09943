/*
 * Each setter updates the stored copy first and then sends the value through WriteBool or
 * WriteInt, which drop it when no animator is held. An axis setter passes through its direction
 * setter, so both ways of giving a facing share one comparison. Awake has to run before any write
 * can reach the animator.
 */
#include "game/entities/components/PlayerAnimations.h"

#include "engine/animation/Animator.h"
#include "game/types/GeometryHelper.h"

namespace Game::Entities::Components {

ENGINE_REGISTER_TYPE(PlayerAnimations, Engine::Behaviour);

using Helpers::GeometryHelper;

void PlayerAnimations::Awake() {
  animator_ = GetComponent<Engine::Animator>();
}

Engine::Animator* PlayerAnimations::animator() const {
  return animator_.get();
}

void PlayerAnimations::setIsMoving(bool value) {
  if (value == m_isMoving) return;
  m_isMoving = value;
  WriteBool(AnimParameter::IS_MOVING, value);
}

// The raw axis is stored before the facing is compared, so two axes that snap to the same facing
// still update moveAxis() but send nothing.
void PlayerAnimations::setMoveAxis(glm::vec2 axis) {
  m_moveAxis = axis;
  setMoveDirection(GeometryHelper::GetDirectionForVector(axis));
}

void PlayerAnimations::setMoveDirection(Direction direction) {
  if (direction == m_moveDirection) return;
  m_moveDirection = direction;
  // The enum travels as its number, so renumbering Direction changes what the animator receives.
  WriteInt(AnimParameter::MOVE_DIRECTION, static_cast<int>(direction));
}

void PlayerAnimations::setIsShooting(bool value) {
  if (value == m_isShooting) return;
  m_isShooting = value;
  WriteBool(AnimParameter::IS_SHOOTING, value);
}

void PlayerAnimations::setShootAxis(glm::vec2 axis) {
  m_shootAxis = axis;
  setShootDirection(GeometryHelper::GetDirectionForVector(axis));
}

void PlayerAnimations::setShootDirection(Direction direction) {
  if (direction == m_shootDirection) return;
  m_shootDirection = direction;
  WriteInt(AnimParameter::SHOOT_DIRECTION, static_cast<int>(direction));
}

void PlayerAnimations::setIsInvulnerable(bool value) {
  m_isInvulnerable = value;
  WriteBool(AnimParameter::IS_INVULNERABLE, value);
}

void PlayerAnimations::setIsDead(bool value) {
  m_isDead = value;
  WriteBool(AnimParameter::IS_DEAD, value);
}

// No copy of a trigger is kept: without an animator it is lost.
void PlayerAnimations::SetTrigger(std::string_view name) {
  if (Engine::Animator* target = animator_.get()) target->SetTrigger(name);
}

void PlayerAnimations::WriteBool(std::string_view name, bool value) const {
  if (Engine::Animator* target = animator_.get()) target->SetBool(name, value);
}

void PlayerAnimations::WriteInt(std::string_view name, int value) const {
  if (Engine::Animator* target = animator_.get()) target->SetInteger(name, value);
}

}  // namespace Game::Entities::Components
