/*
 * Turns one accepted trigger pull into a single m_bullet; a refused shot changes nothing.
 */
#include "game/entities/weapons/ASingleShotWeapon.h"

namespace Game::Entities::Weapons {

ENGINE_REGISTER_TYPE(ASingleShotWeapon, AWeapon);

void ASingleShotWeapon::Shoot(glm::vec2 direction) {
  if (!canShoot()) return;
  SpawnBullet(m_bullet, SpawnPoint(direction), direction);
  CompleteShot();
}

}  // namespace Game::Entities::Weapons
