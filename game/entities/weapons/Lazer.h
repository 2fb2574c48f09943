#pragma once
// Game::Entities::Weapons::Lazer: a continuous beam (its own LazerBullet, made when the weapon is
// configured). Every frame the fighter aims, the beam is shown from the spawn point up to 0.1 beyond the
// first wall, bug, box or fighter within m_range (or at full range), and one unit of ammunition goes per
// second of firing (faster with a fire-rate bonus); m_fireRate plays no part. A frame without a Shoot
// hides the beam. The beam is destroyed with the weapon.
#include "engine/core/TagsAndLayers.h"
#include "game/entities/weapons/AWeapon.h"

namespace Game::Entities::Bullets {
class LazerBullet;
}

namespace Game::Entities::Weapons {

class Lazer : public AWeapon {
 public:
  static constexpr float kCastRadius = 0.1f;

  Engine::AssetRef<Engine::Template> m_lazerBulletPrefab;

  Lazer() : AWeapon(Id::Lazer) {}
  static void Describe(Engine::TypeBuilder<Lazer>& type);

  [[nodiscard]] bool canShoot() const override { return hasAmmo(); }
  void Configure(Player& player) override;
  void Shoot(glm::vec2 direction) override;
  void LateUpdate() override;
  void OnDestroy() override;

  [[nodiscard]] Bullets::LazerBullet* beam() const;
  [[nodiscard]] Engine::LayerMask layerMask() const { return layerMask_; }

 private:
  Engine::Ref<Bullets::LazerBullet> m_lazerBullet;
  bool m_shooting = false;
  float m_shotTime = 0.0f;
  Engine::LayerMask layerMask_;
};

}  // namespace Game::Entities::Weapons
