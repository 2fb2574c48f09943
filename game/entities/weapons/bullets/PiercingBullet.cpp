#include "game/entities/weapons/bullets/PiercingBullet.h"

#include "engine/core/GameObject.h"
#include "game/entities/ADamageable.h"
#include "game/entities/weapons/bullets/HitTarget.h"

namespace Game::Entities::Bullets {

ENGINE_REGISTER_TYPE(PiercingBullet, Bullet);

void PiercingBullet::Start() {
  Bullet::Start();
  m_baseDamages = damages();
}

// A target absorbs as much damage as it had health before the hit; anything else stops the projectile.
void PiercingBullet::OnContact(const HitTarget& target) {
  std::int32_t absorbed = damages();
  if (ADamageable* hit = target.damageable) {
    absorbed = hit->health();
    OnTriggerEnterTarget(*hit, damages());
  }
  const std::int32_t remaining = damages() - absorbed;
  if (remaining <= 0) {
    setDamages(0);
    DestroyBullet();
    return;
  }
  setDamages(remaining);
  const float scale = m_baseDamages > 0
                          ? static_cast<float>(remaining) * 0.5f / static_cast<float>(m_baseDamages) + 0.5f
                          : 1.0f;
  transform().setLocalScale({scale, scale});
}

}  // namespace Game::Entities::Bullets
