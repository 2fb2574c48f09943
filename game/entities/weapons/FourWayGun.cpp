/*
 * Fires forward on each accepted shot and uses shotCounter_ to add a periodic volley to the other
 * three sides.
 */
#include "game/entities/weapons/FourWayGun.h"

#include "game/types/GeometryHelper.h"

namespace Game::Entities::Weapons {

ENGINE_REGISTER_TYPE(FourWayGun, AWeapon);

void FourWayGun::Describe(Engine::TypeBuilder<FourWayGun>& type) {
  type.field("m_sideShotFreq", &FourWayGun::m_sideShotFreq);
}

void FourWayGun::Shoot(glm::vec2 direction) {
  if (!canShoot()) return;
  SpawnBullet(m_bullet, SpawnPoint(direction), direction);
  // With the default 3, shots one to three raise the counter from 0 to 3, the fourth matches and
  // fires the volley, and the count restarts.
  if (m_sideShotFreq == static_cast<float>(shotCounter_)) {
    using Helpers::GeometryHelper;
    for (const glm::vec2 side :
         {GeometryHelper::GetLeftVector(direction), GeometryHelper::GetRightVector(direction),
          GeometryHelper::GetOppositeVector(direction)})
      SpawnBullet(m_bullet, SpawnPoint(side), side);
    shotCounter_ = 0;
  } else {
    ++shotCounter_;
  }
  CompleteShot();
}

}  // namespace Game::Entities::Weapons
