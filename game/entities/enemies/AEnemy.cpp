/*
 * Carries an enemy's health from creation to death and gives derived enemies helpers for finding,
 * facing and hurting fighters. A hit passes through ApplyHit to ApplyStep, which either triggers
 * the hit animation or ends in Die. Die raises onDeath before it destroys the object, so
 * subscribers still receive a usable enemy.
 */
#include "game/entities/enemies/AEnemy.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/collectibles/LootHelper.h"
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
  GameEntities::Add(*this);
  // Turns damage per second into damage per physics step: 10 a second at a step of 0.02 s gives
  // 0.2. Computed once, so a later change of m_damages has no effect here.
  damagePerTick_ = Engine::Time::fixedDeltaTime() * static_cast<float>(m_damages);
}

Engine::Rigidbody2D* AEnemy::rigidbody() const {
  return rigidbody_.get();
}

Engine::Animator* AEnemy::animator() const {
  return animator_.get();
}

Player* AEnemy::FighterOf(const Engine::Collider2D& collider) {
  if (collider.tag() != "Player") return nullptr;
  // The fighter is looked up on the body's object, so a tagged collider on a child object still
  // leads to it. Without a body the result is null.
  Engine::Rigidbody2D* body = collider.attachedRigidbody();
  return body ? body->gameObject().GetComponent<Player>() : nullptr;
}

Player* AEnemy::FindNearestVisibleFighter(float range, Engine::LayerMask blockers) const {
  const glm::vec2 from = transform().position();
  Player* nearest = nullptr;
  float nearestDistance = 0.0f;
  for (Engine::Collider2D* collider :
       Engine::Physics2D::OverlapCircleAll(from, range, GameManager::config().game.whatIsPlayer)) {
    const glm::vec2 to = collider->transform().position();
    const float distance = glm::distance(from, to);
    // Comparing distances first saves a raycast for candidates that cannot win; on a tie the
    // earlier one stays.
    if (nearest && distance >= nearestDistance) continue;
    // At distance zero there is no direction to cast along, so an overlapping fighter counts as
    // visible.
    if (distance > 0.0f && Engine::Physics2D::Raycast(from, to - from, distance, blockers)) continue;
    if (Player* fighter = FighterOf(*collider)) {
      nearest = fighter;
      nearestDistance = distance;
    }
  }
  return nearest;
}

// Yields a unit vector, (0, 0) to (3, 4) giving (0.6, 0.8). Coinciding points keep the previous
// direction instead of dividing by zero.
glm::vec2 AEnemy::DirectionOr(glm::vec2 from, glm::vec2 to, glm::vec2 previous) {
  const glm::vec2 way = to - from;
  const float length = glm::length(way);
  return length > 0.0f ? way / length : previous;
}

// Expects one call per physics step; calling it per frame would tie the damage to the frame rate.
void AEnemy::HurtForOneStep(Player& fighter) const {
  fighter.TakeDamages(damagePerTick_);
}

std::int32_t AEnemy::rewardScore() const {
  return GameManager::config().game.scorePerEnemyKillBaseValue;
}

bool AEnemy::ApplyHit(std::int32_t damages) {
  return ApplyStep(damages);
}

// Returns true when these points killed the enemy. From health 3, a hit of 2 leaves 1 and plays
// the hit; another 2 gives -1 and calls Die.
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
  killer.AddKill(*this);
}

Engine::Subscription AEnemy::SubscribeDeath(std::function<void()> handler) {
  return onDeath.Subscribe([handler = std::move(handler)](AEnemy*) { handler(); });
}

void AEnemy::TriggerHit() {
  if (Engine::Animator* animator = animator_.get()) animator->SetTrigger("Hit");
}

void AEnemy::Die() {
  // Clears the negative rest of an overkill before loot and subscribers can see it.
  health_ = 0;
  Helpers::LootHelper::DropSomething(*this);
  if (m_dieEffect) GameEntities::AddEffect(m_dieEffect, transform().position());
  onDeath.Raise(this);
  Engine::Destroy(&gameObject());
}

}  // namespace Game::Entities::Enemies
