#pragma once
// Game::Entities::Bullets::SplasherBullet: ends on any contact or at its range and leaves a damage area
// (m_explosionPrefab, a DamageAoe scaled by m_radius) carrying its damage and owner. Tinted when a bot
// fired it.
#include "engine/core/Color.h"
#include "game/entities/weapons/bullets/Bullet.h"

namespace Game::Entities::Bullets {

class SplasherBullet : public Bullet {
 public:
  float m_radius = 1.0f;
  Engine::AssetRef<Engine::Template> m_explosionPrefab;
  Engine::Color m_ennemyColor{1.0f, 1.0f, 1.0f, 1.0f};

  static void Describe(Engine::TypeBuilder<SplasherBullet>& type);

  void Configure(Player& owner, Weapons::AWeapon* weapon, const ShotDef& shot) override;

 protected:
  void OnContact(const HitTarget& target) override;
  void OnDestroyBullet() override;
};

}  // namespace Game::Entities::Bullets
