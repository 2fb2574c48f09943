#include "game/entities/weapons/bullets/ShotOwner.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/entities/Player.h"
#include "game/entities/enemies/AEnemy.h"

namespace Game::Entities::Bullets {

ShotOwner::ShotOwner(Player& player)
    : player_(&player),
      body_(player.rigidbody()),
      isBot_(player.isBot()),
      damageMultiplier_(player.damageMultiplier()),
      vampirismeRatio_(player.vampirismeRatio()),
      bonusFireRate_(player.bonusFireRate()) {}

Player* ShotOwner::player() const {
  return player_.get();
}

bool ShotOwner::IsOwnerBody(const Engine::Collider2D& other) const {
  const Engine::Rigidbody2D* body = other.attachedRigidbody();
  return body && body_ && body == body_.get();
}

float ShotOwner::DamageAgainst(const Player& target, float damages) const {
  return target.isLocal() ? damages * damageMultiplier_ : damages;
}

void ShotOwner::StealHealth(float damages) const {
  Player* owner = player_.get();
  if (owner && vampirismeRatio_ > 0.0f) owner->AddStoleHealth(damages);
}

void ShotOwner::CreditKill(const Player& victim) const {
  if (Player* owner = player_.get()) owner->AddKill(victim);
}

void ShotOwner::CreditKill(const Enemies::AEnemy& victim) const {
  if (Player* owner = player_.get()) owner->AddKill(victim.transform().position(), victim.rewardScore());
}

void ShotOwner::CreditPropDestruction() const {
  if (Player* owner = player_.get()) owner->AddPropDestruction();
}

}  // namespace Game::Entities::Bullets
