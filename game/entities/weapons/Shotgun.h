#pragma once
// Game::Entities::Weapons::Shotgun: three pellets from one spawn point, along the aim turned by
// -m_angle, 0 and +m_angle degrees (in that order), for one unit of ammunition.
#include "game/entities/weapons/AWeapon.h"

namespace Game::Entities::Weapons {

class Shotgun : public AWeapon {
 public:
  float m_angle = 15.0f;

  Shotgun() : AWeapon(Id::Shotgun) {}
  static void Describe(Engine::TypeBuilder<Shotgun>& type);
  void Shoot(glm::vec2 direction) override;
};

}  // namespace Game::Entities::Weapons
