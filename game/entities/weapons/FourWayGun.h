#pragma once
// Game::Entities::Weapons::FourWayGun: one projectile along the aim, and every (m_sideShotFreq + 1)th
// shot three more: to the left, to the right and behind, each from the pivot along its own direction.
// The counter is compared with m_sideShotFreq exactly, so a non-integer frequency never fires a volley.
#include <cstdint>

#include "game/entities/weapons/AWeapon.h"

namespace Game::Entities::Weapons {

class FourWayGun : public AWeapon {
 public:
  float m_sideShotFreq = 3.0f;

  FourWayGun() : AWeapon(Id::FourWayGun) {}
  static void Describe(Engine::TypeBuilder<FourWayGun>& type);
  void Shoot(glm::vec2 direction) override;
  [[nodiscard]] std::int32_t shotCounter() const { return shotCounter_; }

 private:
  std::int32_t shotCounter_ = 0;
};

}  // namespace Game::Entities::Weapons
