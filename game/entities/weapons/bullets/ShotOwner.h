#pragma once
// Game::Entities::Bullets::ShotOwner: what a projectile or damage area needs of the fighter that fired
// it, taken when the shot is configured. Projectiles and areas outlive their owner (a dead bot is
// destroyed two seconds later, an area lasts five), so the numbers a hit needs (damage multiplier,
// vampirism, fire-rate bonus, bot flag) are copied; once the owner is gone, hits still deal their damage,
// but nobody is credited and no health is stolen.
#include <cstdint>

#include "engine/core/Ref.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
}  // namespace Engine
namespace Game::Entities {
class Player;
}
namespace Game::Entities::Enemies {
class AEnemy;
}

namespace Game::Entities::Bullets {

class ShotOwner {
 public:
  ShotOwner() = default;
  explicit ShotOwner(Player& player);

  // The fighter, or none once it is destroyed.
  [[nodiscard]] Player* player() const;
  [[nodiscard]] bool isBot() const { return isBot_; }
  [[nodiscard]] float bonusFireRate() const { return bonusFireRate_; }
  // True when `other` is part of the owner's own body: a shot never hurts whoever fired it.
  [[nodiscard]] bool IsOwnerBody(const Engine::Collider2D& other) const;
  // Damage against a fighter: a bot's damage to the local fighter is scaled by the bot's multiplier.
  [[nodiscard]] float DamageAgainst(const Player& target, float damages) const;

  // Health returned to a vampiric owner for `damages` dealt.
  void StealHealth(float damages) const;
  void CreditKill(const Player& victim) const;
  void CreditKill(const Enemies::AEnemy& victim) const;
  void CreditPropDestruction() const;

 private:
  Engine::Ref<Player> player_;
  Engine::Ref<Engine::Rigidbody2D> body_;
  bool isBot_ = false;
  float damageMultiplier_ = 1.0f;
  float vampirismeRatio_ = 0.0f;
  float bonusFireRate_ = 0.0f;
};

}  // namespace Game::Entities::Bullets
