/*
 * Keeps a weak link to the firing fighter and its body beside values copied at construction. The
 * getters ask the live fighter first and fall back on those copies, while the actions for stealing
 * health, reporting hits and crediting kills do nothing once it is gone.
 */
#include "game/entities/weapons/bullets/ShotOwner.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/entities/Player.h"

namespace Game::Entities::Bullets {

ShotOwner::ShotOwner(Player& player)
    : player_(&player),
      body_(player.rigidbody()),
      isBot_(player.isBot()),
      damageMultiplier_(player.damageMultiplier()),
      bonusFireRate_(player.bonusFireRate()) {}

Player* ShotOwner::player() const {
  return player_.get();
}

float ShotOwner::damageMultiplier() const {
  const Player* owner = player_.get();
  return owner ? owner->damageMultiplier() : damageMultiplier_;
}

float ShotOwner::bonusFireRate() const {
  const Player* owner = player_.get();
  return owner ? owner->bonusFireRate() : bonusFireRate_;
}

bool ShotOwner::IsOwnerBody(const Engine::Collider2D& other) const {
  const Engine::Rigidbody2D* body = other.attachedRigidbody();
  // Both pointers must be set: without these checks, a collider lacking a rigidbody would compare
  // equal to an owner whose body is gone, null against null.
  return body && body_ && body == body_.get();
}

float ShotOwner::DamageAgainst(const ADamageable& target, float damages) const {
  // With damages 10 and a multiplier of 1.5, a level-scaled target takes 15 and another target 10.
  return target.takesLevelScaledDamages() ? damages * damageMultiplier() : damages;
}

void ShotOwner::StealHealth(float damages) const {
  Player* owner = player_.get();
  if (owner && owner->vampirismeRatio() > 0.0f) owner->AddStoleHealth(damages);
}

void ShotOwner::ReportHit() const {
  if (Player* owner = player_.get()) owner->onShotLanded.Raise();
}

void ShotOwner::CreditKill(const ADamageable& victim) const {
  if (Player* owner = player_.get()) victim.CreditKillTo(*owner);
}

}  // namespace Game::Entities::Bullets
