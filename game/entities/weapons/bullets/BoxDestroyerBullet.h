#pragma once
// Game::Entities::Bullets::BoxDestroyerBullet: a projectile that breaks any box in one hit (1000 damage);
// against fighters and bugs it is a plain projectile.
#include "game/entities/weapons/bullets/Bullet.h"

namespace Game::Entities::Bullets {

class BoxDestroyerBullet : public Bullet {
 public:
  static constexpr std::int32_t kBoxDamages = 1000;

 protected:
  void OnContact(const HitTarget& target) override;
};

}  // namespace Game::Entities::Bullets
