#pragma once
// Game::Entities::Bullets::MissileBullet: a homing projectile. Each frame without a target it looks for
// the nearest fighter, bug or box within m_detectionRadius and strictly inside ±m_angle of its heading
// (never its owner); with one it turns towards it (at most 180 degrees per second) until the target
// leaves the cone or dies, then flies straight on and searches again. It has no distance limit, so it
// ends after m_maxLifeTime seconds at the latest; contacts follow the plain projectile's rules.
#include "engine/core/Event.h"
#include "engine/core/TagsAndLayers.h"
#include "game/entities/weapons/bullets/Bullet.h"

namespace Game::Entities::Bullets {

class MissileBullet : public Bullet {
 public:
  float m_angle = 20.0f;
  float m_detectionRadius = 10.0f;
  float m_maxLifeTime = 6.0f;
  Engine::AssetRef<Engine::Template> m_explosionPrefab;

  static void Describe(Engine::TypeBuilder<MissileBullet>& type);

  void Start() override;
  void Update() override;
  void Configure(Player& owner, Weapons::AWeapon* weapon, const ShotDef& shot) override;

  [[nodiscard]] Engine::GameObject* target() const { return m_target.get(); }
  [[nodiscard]] glm::vec2 heading() const { return heading_; }

 protected:
  void OnDestroyBullet() override;

 private:
  void Search();
  void Follow();
  void SetTarget(Engine::GameObject* object);
  void DropTarget();

  Engine::LayerMask m_whatIsTarget;
  Engine::Ref<Engine::GameObject> m_target;
  Engine::Subscription targetDeath_;
  glm::vec2 heading_{1.0f, 0.0f};
  float lifeTime_ = 0.0f;
};

}  // namespace Game::Entities::Bullets
