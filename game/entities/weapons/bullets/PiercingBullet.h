#pragma once
// Game::Entities::Bullets::PiercingBullet: flies through fighters, bugs and boxes, losing from its
// damage the health each target had before the hit; it ends at 0 or on anything else. Its scale shrinks
// from 1 towards 0.5 as it loses damage. A 50-damage shot through a 20-health bug flies on with 30.
#include "game/entities/weapons/bullets/Bullet.h"

namespace Game::Entities::Bullets {

class PiercingBullet : public Bullet {
 public:
  void Start() override;
  [[nodiscard]] std::int32_t baseDamages() const { return m_baseDamages; }

 protected:
  void OnContact(const HitTarget& target) override;

 private:
  std::int32_t m_baseDamages = 0;
};

}  // namespace Game::Entities::Bullets
