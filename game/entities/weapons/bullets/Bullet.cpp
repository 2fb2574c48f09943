/*
 * Runs a projectile from launch to its single ending. Configure stores the shot and sets the body
 * moving, which needs the body that Awake looked up. From then on Update adds up distance and ends
 * the flight at its range, while trigger contacts are classified and passed to the virtual
 * OnContact, which by default hurts the target and ends the flight. Both paths meet in
 * DestroyBullet, where destroyed_ lets only the first one through.
 */
#include "game/entities/weapons/bullets/Bullet.h"

#include <spdlog/spdlog.h>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/entities/ADamageable.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/entities/weapons/bullets/HitTarget.h"
#include "game/match/GameEntities.h"
#include "game/types/GeometryHelper.h"

namespace Game::Entities::Bullets {

ENGINE_REGISTER_TYPE(Bullet, Engine::Behaviour);

void Bullet::Describe(Engine::TypeBuilder<Bullet>& type) {
  type.field("m_renderer", &Bullet::m_renderer)
      .field("m_shadow", &Bullet::m_shadow)
      .field("m_explosionParticlePrefab", &Bullet::m_explosionParticlePrefab);
}

Weapons::AWeapon* Bullet::weapon() const {
  return weapon_.get();
}
Engine::Rigidbody2D* Bullet::rigidbody() const {
  return rigidbody_.get();
}

void Bullet::Awake() {
  rigidbody_ = GetComponent<Engine::Rigidbody2D>();
}

void Bullet::Start() {
  Engine::GameObject* container = GameEntities::bullets();
  if (container && transform().parent() != &container->transform())
    transform().SetParent(&container->transform(), true);
}

void Bullet::Configure(Player& owner, Weapons::AWeapon* weapon, const ShotDef& shot) {
  owner_ = ShotOwner(owner);
  weapon_ = weapon;
  speed_ = shot.speed;
  damages_ = shot.damages;
  maxRange_ = shot.range;
  if (rigidbody_) rigidbody_->setVelocity(shot.direction * shot.speed);
  OrientAlong(shot.direction);
  onFired.Raise(this);
}

void Bullet::OrientAlong(glm::vec2 direction) {
  const float angle = Helpers::GeometryHelper::Angle(direction) + 90.0f;
  if (m_renderer) m_renderer->transform().setRotation(angle);
  if (m_shadow) m_shadow->transform().setRotation(angle);
}

void Bullet::Update() {
  if (!TrackRange()) return;
  CheckSpeed();
}

bool Bullet::TrackRange() {
  // Distance comes from the configured speed, not from the body's real movement: speed 20 with
  // range 10 ends after about 0.5 s. Since maxRange_ starts at 0, an Update before Configure would
  // end the projectile at once.
  range_ += speed_ * Engine::Time::deltaTime();
  if (maxRange_ > range_) return true;
  DestroyBullet();
  return false;
}

void Bullet::CheckSpeed() const {
  if (rigidbody_ && glm::length(rigidbody_->velocity()) > 2.0f * speed_)
    spdlog::error("too fast bullet ({})", gameObject().name());
}

void Bullet::OnTriggerEnter2D(Engine::Collider2D& other) {
  if (destroyed_) return;
  const HitTarget target = HitTarget::Of(other, owner_);
  if (target.kind == HitTarget::Kind::OwnerBody) return;
  // Raised before OnContact, so listeners see the projectile before its damage is dealt and before
  // it is destroyed.
  if (target.kind == HitTarget::Kind::Player) onFighterHit.Raise(this);
  OnContact(target);
}

void Bullet::OnContact(const HitTarget& target) {
  if (target.damageable) OnTriggerEnterTarget(*target.damageable, damages_);
  DestroyBullet();
}

void Bullet::OnTriggerEnterTarget(ADamageable& target, std::int32_t damages) {
  const float dealt = owner_.DamageAgainst(target, static_cast<float>(damages));
  // Asked before TakeDamages, because the hit itself may change the answer.
  if (target.canTakeDamages()) owner_.ReportHit();
  // Health is lost in whole points, so 7.9 takes 7 and anything below 1 takes 0. The health stolen
  // below is still based on the untruncated 7.9.
  if (!target.TakeDamages(static_cast<std::int32_t>(std::trunc(dealt)))) return;
  if (target.yieldsStolenHealth()) OnDamage(dealt);
  owner_.CreditKill(target);
}

void Bullet::DestroyBullet() {
  if (destroyed_) return;
  // Set before the hook runs: an override may deal damage of its own, and a nested call to
  // DestroyBullet must return at once.
  destroyed_ = true;
  OnDestroyBullet();
  if (m_explosionParticlePrefab) GameEntities::AddEffect(m_explosionParticlePrefab, transform().position());
  Engine::Destroy(&gameObject());
}

}  // namespace Game::Entities::Bullets
