/*
 * Steers a projectile by a heading of its own, which Configure seeds from the shot. Update ages
 * the missile, then either searches for a target or follows the one it has; Follow turns the
 * heading and writes it back to the sprites and the body's velocity. A target is held together
 * with a subscription to its death, and DropTarget lets go of both, whether the target left the
 * cone, died or the missile ended. Start has to build the layer mask before the first search.
 */
#include "game/entities/weapons/bullets/MissileBullet.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameManager.h"
#include "game/entities/ADamageable.h"
#include "game/entities/weapons/bullets/HitTarget.h"
#include "game/match/GameEntities.h"
#include "game/types/GeometryHelper.h"

namespace Game::Entities::Bullets {

ENGINE_REGISTER_TYPE(MissileBullet, Bullet);

namespace {
constexpr float kExplosionScale = 0.5f;
constexpr float kTurnGain = 10.0f;
constexpr float kMaxTurnRate = 180.0f;

// Signed angle in degrees from `from` to `to`, counter-clockwise positive.
float SignedAngle(glm::vec2 from, glm::vec2 to) {
  // The cross product over the dot product, so neither vector needs unit length: (1, 0) to (0, 5)
  // gives 90, and (1, 0) to (0, -5) gives -90.
  return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}
}  // namespace

void MissileBullet::Describe(Engine::TypeBuilder<MissileBullet>& type) {
  type.field("m_angle", &MissileBullet::m_angle)
      .field("m_detectionRadius", &MissileBullet::m_detectionRadius)
      .field("m_maxLifeTime", &MissileBullet::m_maxLifeTime)
      .field("m_explosionPrefab", &MissileBullet::m_explosionPrefab);
}

void MissileBullet::Start() {
  Bullet::Start();
  const GameConfig::GameSettings& game = GameManager::config().game;
  m_whatIsTarget = {game.whatIsBox.value | game.whatIsPlayer.value | game.whatIsEnemy.value};
}

void MissileBullet::Configure(Player& owner, Weapons::AWeapon* weapon, const ShotDef& shot) {
  Bullet::Configure(owner, weapon, shot);
  heading_ = shot.direction;
}

// Does not call Bullet::Update, so TrackRange never runs and lifetime takes the place of range.
void MissileBullet::Update() {
  lifeTime_ += Engine::Time::deltaTime();
  if (lifeTime_ >= m_maxLifeTime) {
    DestroyBullet();
    return;
  }
  if (m_target) {
    Follow();
  } else {
    Search();
  }
  CheckSpeed();
}

void MissileBullet::Search() {
  const glm::vec2 position = transform().position();
  Engine::GameObject* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (Engine::Collider2D* collider :
       Engine::Physics2D::OverlapCircleAll(position, m_detectionRadius, m_whatIsTarget)) {
    if (owner().IsOwnerBody(*collider)) continue;
    const Engine::Rigidbody2D* body = collider->attachedRigidbody();
    // Fighters and bugs carry their tag on the body's object, boxes on the collider's own. Taking
    // the right one here lets DamageableOf recognise it in SetTarget.
    Engine::GameObject& object = body ? body->gameObject() : collider->gameObject();
    const glm::vec2 toTarget = object.transform().position() - position;
    if (std::abs(SignedAngle(heading_, toTarget)) >= m_angle) continue;
    // The squared distance is enough for comparing: 3 and 4 units rank the same as 9 and 16.
    const float distance = glm::dot(toTarget, toTarget);
    if (distance >= nearestDistance) continue;
    nearestDistance = distance;
    nearest = &object;
  }
  if (nearest) SetTarget(nearest);
}

void MissileBullet::Follow() {
  const glm::vec2 toTarget = m_target->transform().position() - transform().position();
  const float angle = SignedAngle(heading_, toTarget);
  // A target exactly at m_angle is kept, although Search would not pick it.
  if (angle > m_angle || angle < -m_angle) {
    DropTarget();
    return;
  }
  const float turn = std::min(kTurnGain * angle, kMaxTurnRate) * Engine::Time::deltaTime();
  // Normalized again each frame so that rounding does not build up and change the speed, which is
  // heading_ times speed().
  heading_ = glm::normalize(Helpers::GeometryHelper::Rotate(heading_, turn));
  OrientAlong(heading_);
  if (Engine::Rigidbody2D* body = rigidbody()) body->setVelocity(heading_ * speed());
}

void MissileBullet::SetTarget(Engine::GameObject* object) {
  m_target = object;
  // The callback captures this, so the subscription must not outlive the missile; OnDestroyBullet
  // resets it through DropTarget.
  if (ADamageable* target = HitTarget::DamageableOf(*object))
    targetDeath_ = target->SubscribeDeath([this] { DropTarget(); });
}

void MissileBullet::DropTarget() {
  m_target.reset();
  targetDeath_.Reset();
}

void MissileBullet::OnDestroyBullet() {
  DropTarget();
  if (Engine::GameObject* blast = GameEntities::AddEffect(m_explosionPrefab, transform().position()))
    blast->transform().setLocalScale({kExplosionScale, kExplosionScale});
}

}  // namespace Game::Entities::Bullets
