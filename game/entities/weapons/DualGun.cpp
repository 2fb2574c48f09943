/*
 * Fires a pair of bullets side by side for the cost of one shot.
 */
#include "game/entities/weapons/DualGun.h"

#include "game/types/GeometryHelper.h"

namespace Game::Entities::Weapons {

ENGINE_REGISTER_TYPE(DualGun, AWeapon);

void DualGun::Describe(Engine::TypeBuilder<DualGun>& type) {
  type.field("m_spacing", &DualGun::m_spacing);
}

void DualGun::Shoot(glm::vec2 direction) {
  if (!canShoot()) return;
  using Helpers::GeometryHelper;
  const glm::vec2 centre = SpawnPoint(direction);
  // The offset equals m_spacing only for a unit direction; at the default 0.15 the two bullets
  // start 0.3 apart.
  SpawnBullet(m_bullet, centre + GeometryHelper::GetLeftVector(direction) * m_spacing, direction);
  SpawnBullet(m_bullet, centre + GeometryHelper::GetRightVector(direction) * m_spacing, direction);
  CompleteShot();
}

}  // namespace Game::Entities::Weapons
