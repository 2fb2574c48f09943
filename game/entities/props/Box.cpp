#include "game/entities/props/Box.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/CustomAudioSource.h"

namespace Game::Entities::Props {

ENGINE_REGISTER_TYPE(Box, Engine::Behaviour);

void Box::Describe(Engine::TypeBuilder<Box>& type) {
  type.field("m_maxHealth", &Box::m_maxHealth)
      .field("m_animator", &Box::m_animator)
      .field("m_renderer", &Box::m_renderer)
      .field("m_collider", &Box::m_collider)
      .field("m_respawnDelay", &Box::m_respawnDelay)
      .field("m_hitAudioSource", &Box::m_hitAudioSource)
      .field("m_breakAudioSource", &Box::m_breakAudioSource);
}

void Box::Awake() {
  health_ = m_maxHealth;
  setCurrentState(State::FullHealth);
}

void Box::Update() {
  if (isDead() && Engine::Time::time() - deadTime_ >= static_cast<double>(m_respawnDelay)) Respawn();
}

void Box::setCurrentState(State state) {
  state_ = state;
  if (m_animator) m_animator->SetInteger("State", static_cast<int>(state));
}

bool Box::TakeDamages(std::int32_t damages) {
  if (isDead()) return false;
  health_ -= damages;
  if (state_ == State::FullHealth && health_ <= 2 * m_maxHealth / 3) setCurrentState(State::HalfHealth);
  if (state_ == State::HalfHealth && health_ <= m_maxHealth / 3) setCurrentState(State::QuarterHealth);
  if (health_ > 0) {
    Hit();
    return false;
  }
  setCurrentState(State::Destroyed);
  Break();
  if (m_breakAudioSource) m_breakAudioSource->Play(true);
  return true;
}

bool Box::TakeDamages(float damages) {
  if (isDead()) return false;
  pendingDamages_ += damages;
  const auto whole = static_cast<std::int32_t>(std::trunc(pendingDamages_));
  if (whole > 0) {
    health_ -= whole;
    pendingDamages_ -= static_cast<float>(whole);
    if (state_ == State::FullHealth && health_ <= m_maxHealth / 2) setCurrentState(State::HalfHealth);
    if (health_ <= 0) {
      setCurrentState(State::Destroyed);
      Break();
      return true;
    }
  }
  Hit();
  return false;
}

void Box::Hit() {
  if (m_animator) m_animator->SetTrigger("Hit");
  if (m_hitAudioSource) m_hitAudioSource->Play(true);
}

void Box::Break() {
  deadTime_ = Engine::Time::time();
  if (m_collider) m_collider->setEnabled(false);
  if (m_renderer) m_renderer->setEnabled(false);
  onDeath.Raise(this);
}

void Box::Respawn() {
  setCurrentState(State::FullHealth);
  if (m_collider) m_collider->setEnabled(true);
  if (m_renderer) m_renderer->setEnabled(true);
  health_ = m_maxHealth;
}

}  // namespace Game::Entities::Props
