/*
 * Runs a pickup's life from creation to removal. Being taken, the end of the blink and expiry
 * without an animator all lead to Destroy(), where gone_ lets onCollected be raised only once.
 */
#include "game/entities/collectibles/ACollectible.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/match/GameEntities.h"

namespace Game::Entities::Collectibles {

ENGINE_REGISTER_TYPE(ACollectible, Engine::Behaviour);

void ACollectible::Describe(Engine::TypeBuilder<ACollectible>& type) {
  type.field("type", &ACollectible::m_type)
      .field("m_collider", &ACollectible::m_collider)
      .field("m_animator", &ACollectible::m_animator)
      .field("m_expires", &ACollectible::m_expires)
      .message("Destroy", &ACollectible::Destroy);
}

void ACollectible::Awake() {
  // A reference set in the template wins; the lookup only fills an empty one.
  if (!m_collider) m_collider = GetComponent<Engine::Collider2D>();
  if (!m_animator) m_animator = GetComponent<Engine::Animator>();
  // A pickup lies still until it blinks: thousands of idle animators would cost more than the physics.
  if (m_animator) m_animator->setEnabled(false);
  SetColliderEnabled(false);
}

void ACollectible::Start() {
  GameEntities::Add(*this);
  SetColliderEnabled(true);
  started_ = true;
  OnFirstFrame();
}

void ACollectible::Update() {
  // Once the blink has begun this returns early, so the trigger is set a single time.
  if (!m_expires || m_dispearing) return;
  lifeTime_ -= Engine::Time::deltaTime();
  if (lifeTime_ > 0.0f) return;
  m_dispearing = true;
  if (m_animator) {
    m_animator->setEnabled(true);
    m_animator->SetTrigger("Disapear");
  } else {
    // With no animator, no animation end would ever call Destroy(), so the pickup goes at once.
    Destroy();
  }
}

void ACollectible::OnDestroy() {
  GameEntities::Remove(*this);
}

void ACollectible::Collect() {
  Destroy();
}

void ACollectible::Destroy() {
  // A pickup taken during its last blink must not be reported twice.
  if (gone_) return;
  // Set before the event, so a handler that calls Destroy() again returns immediately and
  // isCollectable() already answers false.
  gone_ = true;
  SetColliderEnabled(false);
  onCollected.Raise();
  Engine::Destroy(&gameObject());
}

void ACollectible::SetColliderEnabled(bool enabled) {
  if (m_collider) m_collider->setEnabled(enabled);
}

}  // namespace Game::Entities::Collectibles
