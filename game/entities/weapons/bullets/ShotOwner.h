#pragma once
// Game::Entities::Bullets::ShotOwner: what a projectile or damage area needs of the fighter that fired
// it. While that fighter exists, its damage multiplier, vampirism and fire-rate bonus are read live, so a
// level gained or a power-up taken after the shot still counts. Projectiles and areas outlive their
// owner (a dead bot is destroyed two seconds later, an area lasts five): the multiplier and bonus taken
// when the shot was configured then serve, hits still deal their damage, but nobody is credited and no
// health is stolen.
#include <cstdint>

#include "engine/core/Ref.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
}  // namespace Engine
namespace Game::Entities {
class ADamageable;
class Player;
}  // namespace Game::Entities

namespace Game::Entities::Bullets {

class ShotOwner {
 public:
  ShotOwner() = default;
  explicit ShotOwner(Player& player);

  // The fighter, or none once it is destroyed.
  [[nodiscard]] Player* player() const;
  [[nodiscard]] bool isBot() const { return isBot_; }
  [[nodiscard]] float damageMultiplier() const;
  [[nodiscard]] float bonusFireRate() const;
  // True when `other` is part of the owner's own body: a shot never hurts whoever fired it.
  [[nodiscard]] bool IsOwnerBody(const Engine::Collider2D& other) const;
  // Damage against a target: a bot's damage to the local fighter is scaled by the bot's multiplier.
  [[nodiscard]] float DamageAgainst(const ADamageable& target, float damages) const;

  // Health returned to a vampiric owner for `damages` dealt.
  void StealHealth(float damages) const;
  // Tells the owner its shot landed (its HUD shows a hit marker).
  void ReportHit() const;
  // The owner's reward for killing or breaking `victim`.
  void CreditKill(const ADamageable& victim) const;

 private:
  Engine::Ref<Player> player_;
  Engine::Ref<Engine::Rigidbody2D> body_;
  bool isBot_ = false;
  float damageMultiplier_ = 1.0f;
  float bonusFireRate_ = 0.0f;
};

}  // namespace Game::Entities::Bullets
