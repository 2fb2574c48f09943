#pragma once
// Game::Entities::Bullets::BouncingBullet: bounces off walls, damages every box it passes through and
// flies on; it ends only on a fighter or a bug, or at its range. The bounce is found by a circle cast
// along each physics step's travel against the wall layers, so it never tunnels through a wall at any
// speed, and boxes and other bodies never deflect it.
#include "game/entities/weapons/bullets/Bullet.h"

namespace Game::Entities::Bullets {

class BouncingBullet : public Bullet {
 public:
  float m_radius = 0.1f;  // the cast's radius: the projectile's size against walls

  static void Describe(Engine::TypeBuilder<BouncingBullet>& type);

  void FixedUpdate() override;
  [[nodiscard]] int bounces() const { return bounces_; }

 protected:
  void OnContact(const HitTarget& target) override;

 private:
  int bounces_ = 0;
};

}  // namespace Game::Entities::Bullets
