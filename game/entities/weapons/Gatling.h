#pragma once
// Game::Entities::Weapons::Gatling: single projectiles deviated by a random angle within ±m_angle, at a
// rate that spins up by m_fireRateGrowth shots per second each second while firing (up to
// m_maxFireRate) and down twice as fast once idle for 0.75 s (down to m_minFireRate).
#include "game/entities/weapons/AWeapon.h"

namespace Game::Entities::Weapons {

class Gatling : public AWeapon {
 public:
  static constexpr double kIdleDelay = 0.75;

  float m_angle = 10.0f;
  float m_minFireRate = 2.0f;
  float m_maxFireRate = 10.0f;
  float m_fireRateGrowth = 2.0f;

  Gatling() : AWeapon(Id::Gatling) {}
  static void Describe(Engine::TypeBuilder<Gatling>& type);
  void Update() override;
  void Shoot(glm::vec2 direction) override;
  // Takes over another Gatling's current spin.
  void CopyFireRate(const Gatling& other) { m_fireRate = other.m_fireRate; }
  [[nodiscard]] float currentFireRate() const { return m_fireRate; }
};

}  // namespace Game::Entities::Weapons
