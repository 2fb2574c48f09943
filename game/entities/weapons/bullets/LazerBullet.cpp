/*
 * Deals damage for as long as contact lasts instead of once per hit. The base trigger handler
 * filters out the owner and calls OnContact, which adds the target to m_touchedTargets; exits and
 * disabling remove targets, and each physics step damages those that remain. SetDirection and
 * SetSize shape the beam from outside, with a thickness that grows with the same damage and
 * fire-rate product as the damage itself.
 */
#include "game/entities/weapons/bullets/LazerBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/entities/weapons/bullets/HitTarget.h"
#include "game/types/GeometryHelper.h"

namespace Game::Entities::Bullets {

ENGINE_REGISTER_TYPE(LazerBullet, Bullet);

void LazerBullet::Describe(Engine::TypeBuilder<LazerBullet>& type) {
  type.field("m_collider", &LazerBullet::m_collider).field("m_graphicPivot", &LazerBullet::m_graphicPivot);
}

void LazerBullet::Start() {
  Bullet::Start();
  m_damagePerTick = PerStepDamage();
}

float LazerBullet::PerStepDamage() const {
  return Engine::Time::fixedDeltaTime() * static_cast<float>(damages()) * (1.0f + owner().bonusFireRate());
}

void LazerBullet::SetDirection(glm::vec2 direction) {
  transform().setRotation(Helpers::GeometryHelper::Angle(direction) + 90.0f);
  // The offset is added unrotated, so the graphics keep the same shift from the beam's origin
  // whichever way it points.
  if (m_graphicPivot) m_graphicPivot->transform().setPosition(transform().position() + kGraphicPivotOffset);
}

void LazerBullet::SetSize(float size) {
  if (Engine::SpriteRenderer* renderer = m_renderer.get()) {
    const float thickness =
        ((1.0f + owner().bonusFireRate()) * static_cast<float>(damages()) / 20.0f - 1.0f) * 0.1f + 0.6f;
    // Half the length, so that a sprite centred on its own origin spans from the beam's start to
    // its tip.
    renderer->transform().setLocalPosition({size * 0.5f, 0.0f});
    renderer->setSize({size, thickness});
  }
  // Moving the tip rebuilds its shape, which ends its contacts: only when the length changed.
  const glm::vec2 tip{size, 0.0f};
  if (m_collider && m_collider->offset() != tip) m_collider->setOffset(tip);
}

void LazerBullet::OnContact(const HitTarget& target) {
  m_touchedTargets.Enter(target);
}

void LazerBullet::OnTriggerExit2D(Engine::Collider2D& other) {
  m_touchedTargets.Exit(HitTarget::Of(other, owner()));
}

// Hidden, the tip touches nothing, and no exit is reported to an inactive object.
void LazerBullet::OnDisable() {
  m_touchedTargets.Clear();
}

void LazerBullet::FixedUpdate() {
  m_damagePerTick = PerStepDamage();
  m_touchedTargets.DamageStep(owner(), m_damagePerTick);
}

}  // namespace Game::Entities::Bullets
