/*
 * Fires a fan of three bullets per accepted shot.
 */
#include "game/entities/weapons/Shotgun.h"

#include "game/types/GeometryHelper.h"

namespace Game::Entities::Weapons {

ENGINE_REGISTER_TYPE(Shotgun, AWeapon);

void Shotgun::Describe(Engine::TypeBuilder<Shotgun>& type) {
  type.field("m_angle", &Shotgun::m_angle);
}

void Shotgun::Shoot(glm::vec2 direction) {
  if (!canShoot()) return;
  const glm::vec2 origin = SpawnPoint(direction);
  // The turns apply to the flight direction only, so the pellets share one origin; the default 15
  // makes a fan 30 degrees wide.
  for (const float turn : {-m_angle, 0.0f, m_angle})
    SpawnBullet(m_bullet, origin, Helpers::GeometryHelper::Rotate(direction, turn));
  CompleteShot();
}

}  // namespace Game::Entities::Weapons
