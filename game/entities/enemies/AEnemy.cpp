#include "game/entities/enemies/AEnemy.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameManager.h"
#include "game/match/GameEntities.h"

namespace Game::Entities::Enemies {

ENGINE_REGISTER_TYPE(AEnemy, Engine::Behaviour);

void AEnemy::Describe(Engine::TypeBuilder<AEnemy>& type) {
  type.field("m_maxHealth", &AEnemy::m_maxHealth)
      .field("m_damages", &AEnemy::m_damages)
      .field("m_dieEffect", &AEnemy::m_dieEffect)
      .message("ForceKillAEnnemy", &AEnemy::ForceKillAEnnemy);
}

void AEnemy::Awake() {
  rigidbody_ = GetComponent<Engine::Rigidbody2D>();
  animator_ = GetComponent<Engine::Animator>();
  // Full health from creation, so a hit before the first frame already counts.
  health_ = m_maxHealth;
}

void AEnemy::Start() {
  damagePerTick_ = Engine::Time::fixedDeltaTime() * static_cast<float>(m_damages);
}

Engine::Rigidbody2D* AEnemy::rigidbody() const {
  return rigidbody_.get();
}

std::int32_t AEnemy::rewardScore() const {
  return GameManager::config().game.scorePerEnemyKillBaseValue;
}

bool AEnemy::TakeDamages(std::int32_t damages) {
  if (isDead()) return false;
  health_ -= damages;
  if (health_ <= 0) {
    Die();
    return true;
  }
  TriggerHit();
  return false;
}

bool AEnemy::TakeDamages(float damages) {
  if (isDead()) return false;
  pendingDamages_ += damages;
  const auto whole = static_cast<std::int32_t>(std::trunc(pendingDamages_));
  if (whole > 0) {
    health_ -= whole;
    pendingDamages_ -= static_cast<float>(whole);
    if (health_ <= 0) {
      Die();
      return true;
    }
  }
  TriggerHit();
  return false;
}

void AEnemy::TriggerHit() {
  if (Engine::Animator* animator = animator_.get()) animator->SetTrigger("Hit");
}

void AEnemy::Die() {
  health_ = 0;
  if (m_dieEffect) GameEntities::AddEffect(m_dieEffect, transform().position());
  onDeath.Raise(this);
  Engine::Destroy(&gameObject());
}

}  // namespace Game::Entities::Enemies
