/*
 * Varies m_fireRate itself over time: Update raises or lowers it according to the time since the
 * last shot, and the inherited canShoot reads the result.
 */
#include "game/entities/weapons/Gatling.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/types/GeometryHelper.h"

namespace Game::Entities::Weapons {

ENGINE_REGISTER_TYPE(Gatling, AWeapon);

void Gatling::Describe(Engine::TypeBuilder<Gatling>& type) {
  type.field("m_angle", &Gatling::m_angle)
      .field("m_minFireRate", &Gatling::m_minFireRate)
      .field("m_maxFireRate", &Gatling::m_maxFireRate)
      .field("m_fireRateGrowth", &Gatling::m_fireRateGrowth);
}

void Gatling::Update() {
  const float frame = Engine::Time::deltaTime();
  // The delay has to outlast the slowest shot period, or the rate would sag between shots. At the
  // default minimum of 2 shots per second the period is 0.5 s, below 0.75 s.
  if (Engine::Time::time() - lastShotTime() > kIdleDelay) {
    if (m_fireRate > m_minFireRate)
      m_fireRate = std::max(m_fireRate - 2.0f * m_fireRateGrowth * frame, m_minFireRate);
  } else if (m_fireRate < m_maxFireRate) {
    m_fireRate = std::min(m_fireRate + m_fireRateGrowth * frame, m_maxFireRate);
  }
}

void Gatling::Shoot(glm::vec2 direction) {
  if (!canShoot()) return;
  const float deviation = Engine::Random::Range(-m_angle, m_angle);
  SpawnBullet(m_bullet, SpawnPoint(direction), Helpers::GeometryHelper::Rotate(direction, deviation));
  CompleteShot();
}

}  // namespace Game::Entities::Weapons
