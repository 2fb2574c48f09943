#pragma once
// Game::Entities::Bullets::Bullet: a projectile flying straight from a weapon, and the base of the
// projectile kinds. It moves by its physics body (a Continuous trigger body, which the engine sweeps so
// it never passes through anything between two steps), ends at maxRange, and on contact hurts fighters,
// bugs and boxes by their tags, crediting kills to the fighter that fired it.
//
// Invariants: a projectile never touches its owner's body; DestroyBullet runs its ending once; after it
// no contact is handled. Configure is called by the weapon right after creation.
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/TypeBuilder.h"
#include "game/entities/weapons/bullets/ShotOwner.h"

namespace Engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine
namespace Game::Entities {
class ADamageable;
}
namespace Game::Entities::Weapons {
class AWeapon;
}

namespace Game::Entities::Bullets {

struct HitTarget;

class Bullet : public Engine::Behaviour {
 public:
  // Scene data of the projectile template.
  Engine::Ref<Engine::SpriteRenderer> m_renderer;
  Engine::Ref<Engine::SpriteRenderer> m_shadow;
  Engine::AssetRef<Engine::Template> m_explosionParticlePrefab;

  // Every projectile once configured, and every one that hit a fighter other than its owner: the demo's
  // aim figures count them.
  static inline Engine::Event<const Bullet*> onFired;
  static inline Engine::Event<const Bullet*> onFighterHit;

  static void Describe(Engine::TypeBuilder<Bullet>& type);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override;

  // How a shot flies and how much it hurts.
  struct ShotDef {
    glm::vec2 direction{1.0f, 0.0f};
    float speed = 0.0f;
    std::int32_t damages = 0;
    float range = 0.0f;
  };
  virtual void Configure(Player& owner, Weapons::AWeapon* weapon, const ShotDef& shot);
  // The hit of the contact rules, alike for fighters, bugs and boxes: `damages` (a bot's scaled against
  // the local fighter); on the killing hit, health stolen for a vampiric owner and the kill credited.
  void OnTriggerEnterTarget(ADamageable& target, std::int32_t damages);
  // Ends the projectile: its ending effect, then its object. Runs once.
  void DestroyBullet();

  [[nodiscard]] const ShotOwner& owner() const { return owner_; }
  [[nodiscard]] Weapons::AWeapon* weapon() const;
  [[nodiscard]] std::int32_t damages() const { return damages_; }
  [[nodiscard]] float maxRange() const { return maxRange_; }
  [[nodiscard]] float range() const { return range_; }
  [[nodiscard]] float speed() const { return speed_; }
  [[nodiscard]] bool isDestroyed() const { return destroyed_; }
  [[nodiscard]] Engine::Rigidbody2D* rigidbody() const;

 protected:
  // The kind's own ending, before the base one.
  virtual void OnDestroyBullet() {}
  // Contact rules of the kind, once the other collider is known not to be the owner's body.
  virtual void OnContact(const HitTarget& target);
  // Distance travelled this frame; false when the projectile ended by range.
  bool TrackRange();
  void CheckSpeed() const;
  void setDamages(std::int32_t value) { damages_ = value; }
  // Points the sprite and shadow (drawn along their +x axis) along `direction`.
  void OrientAlong(glm::vec2 direction);
  void OnDamage(float damages) const { owner_.StealHealth(damages); }

 private:
  Engine::Ref<Engine::Rigidbody2D> rigidbody_;
  ShotOwner owner_;
  Engine::Ref<Weapons::AWeapon> weapon_;
  std::int32_t damages_ = 0;
  float maxRange_ = 0.0f;
  float range_ = 0.0f;
  float speed_ = 0.0f;
  bool destroyed_ = false;
};

}  // namespace Game::Entities::Bullets
