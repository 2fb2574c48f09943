#include "game/entities/enemies/AEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/match/GameEntities.h"

namespace Game::Entities::Enemies {

ENGINE_REGISTER_TYPE(AEnemy, ADamageable);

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

bool AEnemy::ApplyHit(std::int32_t damages) {
  return ApplyStep(damages);
}

bool AEnemy::ApplyStep(std::int32_t points) {
  health_ -= points;
  if (health_ <= 0) {
    Die();
    return true;
  }
  TriggerHit();
  return false;
}

void AEnemy::CreditKillTo(Player& killer) const {
  killer.AddKill(transform().position(), rewardScore());
}

Engine::Subscription AEnemy::SubscribeDeath(std::function<void()> handler) {
  return onDeath.Subscribe([handler = std::move(handler)](AEnemy*) { handler(); });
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
