#include "game/entities/weapons/bullets/PiercingBullet.h"

#include "engine/core/GameObject.h"
#include "game/entities/Player.h"
#include "game/entities/enemies/AEnemy.h"
#include "game/entities/props/Box.h"
#include "game/entities/weapons/bullets/HitTarget.h"

namespace Game::Entities::Bullets {

ENGINE_REGISTER_TYPE(PiercingBullet, Bullet);

void PiercingBullet::Start() {
  Bullet::Start();
  m_baseDamages = damages();
}

void PiercingBullet::OnContact(const HitTarget& target) {
  std::int32_t absorbed = damages();
  switch (target.kind) {
    case HitTarget::Kind::Player:
      absorbed = target.player->health();
      OnTriggerEnterPlayer(*target.player);
      break;
    case HitTarget::Kind::Enemy:
      absorbed = target.enemy->health();
      OnTriggerEnterEnemy(*target.enemy);
      break;
    case HitTarget::Kind::Box:
      absorbed = target.box->health();
      OnTriggerEnterBox(*target.box);
      break;
    default:
      break;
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
