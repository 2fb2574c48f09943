#pragma once
// Game::Entities::Bullets::RocketBullet: explodes on any contact or at its range. The blast hits every
// fighter, bug and box collider within m_radius once per collider (a target with two colliders in range
// is hit twice), never the owner, and nothing outside the radius.
#include "engine/core/TagsAndLayers.h"
#include "game/entities/weapons/bullets/Bullet.h"

namespace Game::Entities::Bullets {

class RocketBullet : public Bullet {
 public:
  float m_radius = 1.0f;
  Engine::AssetRef<Engine::Template> m_explosionPrefab;

  static void Describe(Engine::TypeBuilder<RocketBullet>& type);

  void Start() override;
  [[nodiscard]] Engine::LayerMask whatIsTarget() const { return m_whatIsTarget; }

 protected:
  void OnContact(const HitTarget& target) override;
  void OnDestroyBullet() override;

 private:
  Engine::LayerMask m_whatIsTarget;
};

}  // namespace Game::Entities::Bullets
