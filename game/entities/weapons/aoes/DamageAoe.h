#pragma once
// Game::Entities::Aoes::DamageAoe: the puddle a splasher projectile leaves. Everything standing in it
// (fighters, bugs, boxes; never its owner) takes `damages` × (1 + the owner's fire-rate bonus) per second,
// dealt every physics step as fractional damage, for m_lifeTime seconds; kills are credited to the
// fighter that fired it while that fighter exists.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/entities/weapons/bullets/ShotOwner.h"
#include "game/entities/weapons/bullets/TouchedTargets.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game::Entities::Aoes {

class DamageAoe : public Engine::Behaviour {
 public:
  float m_lifeTime = 5.0f;
  Engine::Color m_ennemyColor{1.0f, 1.0f, 1.0f, 1.0f};
  Engine::Ref<Engine::SpriteRenderer> m_renderer;

  static void Describe(Engine::TypeBuilder<DamageAoe>& type);

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override;
  void OnTriggerExit2D(Engine::Collider2D& other) override;

  void Configure(const Bullets::ShotOwner& owner, std::int32_t damages);

  [[nodiscard]] const Bullets::ShotOwner& owner() const { return owner_; }
  [[nodiscard]] std::int32_t damages() const { return damages_; }
  [[nodiscard]] float damagePerTick() const { return m_damagePerTick; }
  [[nodiscard]] const Bullets::TouchedTargets& touchedTargets() const { return m_touchedTargets; }

 private:
  void ShowRandomSprite();
  [[nodiscard]] float PerStepDamage() const;

  Bullets::ShotOwner owner_;
  std::int32_t damages_ = 0;
  float m_damagePerTick = 1.0f;
  Bullets::TouchedTargets m_touchedTargets;
};

}  // namespace Game::Entities::Aoes
