/*
 * Works like ASingleShotWeapon but spawns its own m_grenadeBulletPrefab, so the inherited m_bullet
 * plays no part in its shot.
 */
#include "game/entities/weapons/RocketLauncher.h"

namespace Game::Entities::Weapons {

ENGINE_REGISTER_TYPE(RocketLauncher, AWeapon);

void RocketLauncher::Describe(Engine::TypeBuilder<RocketLauncher>& type) {
  type.field("m_grenadeBulletPrefab", &RocketLauncher::m_grenadeBulletPrefab);
}

void RocketLauncher::Shoot(glm::vec2 direction) {
  if (!canShoot()) return;
  SpawnBullet(m_grenadeBulletPrefab, SpawnPoint(direction), direction);
  CompleteShot();
}

}  // namespace Game::Entities::Weapons
