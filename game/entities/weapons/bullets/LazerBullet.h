#pragma once
// Game::Entities::Bullets::LazerBullet: the beam of the Lazer weapon. It never moves by itself and never
// ends by contact: the weapon places, points and sizes it every frame it fires and hides it otherwise;
// only the circle at its tip (m_collider) touches targets, which take damage every physics step (see
// TouchedTargets). It lives as long as its weapon.
#include <glm/vec2.hpp>

#include "game/entities/weapons/bullets/Bullet.h"
#include "game/entities/weapons/bullets/TouchedTargets.h"

namespace Engine {
class CircleCollider2D;
}

namespace Game::Entities::Bullets {

class LazerBullet : public Bullet {
 public:
  static constexpr glm::vec2 kGraphicPivotOffset{0.0f, 0.37f};

  Engine::Ref<Engine::CircleCollider2D> m_collider;
  Engine::Ref<Engine::GameObject> m_graphicPivot;

  static void Describe(Engine::TypeBuilder<LazerBullet>& type);

  void Start() override;
  void Update() override {}
  void FixedUpdate() override;
  void OnDisable() override;
  void OnTriggerExit2D(Engine::Collider2D& other) override;

  void SetDirection(glm::vec2 direction);
  // Length of the beam; the touching tip sits at its end.
  void SetSize(float size);

  [[nodiscard]] float damagePerTick() const { return m_damagePerTick; }
  [[nodiscard]] const TouchedTargets& touchedTargets() const { return m_touchedTargets; }

 protected:
  void OnContact(const HitTarget& target) override;

 private:
  [[nodiscard]] float PerStepDamage() const;

  float m_damagePerTick = 0.0f;
  TouchedTargets m_touchedTargets;
};

}  // namespace Game::Entities::Bullets
