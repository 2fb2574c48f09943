#pragma once
// Game::Entities::Weapons::RocketLauncher: one rocket (m_grenadeBulletPrefab) along the aim; the rocket
// explodes on contact or at the weapon's range.
#include "game/entities/weapons/AWeapon.h"

namespace Game::Entities::Weapons {

class RocketLauncher : public AWeapon {
 public:
  Engine::AssetRef<Engine::Template> m_grenadeBulletPrefab;

  RocketLauncher() : AWeapon(Id::RocketLauncher) {}
  static void Describe(Engine::TypeBuilder<RocketLauncher>& type);
  void Shoot(glm::vec2 direction) override;
};

}  // namespace Game::Entities::Weapons
