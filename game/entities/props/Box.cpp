/*
 * Tracks the health and look of a breakable box. ApplyHit and ApplyStep take health off and choose
 * the look, then end in Hit while health is left or in Break once it is gone. Break stores the
 * time that Update compares with m_respawnDelay before it calls Respawn.
 */
#include "game/entities/props/Box.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/entities/Player.h"
#include "game/entities/collectibles/LootHelper.h"
#include "game/presentation/CustomAudioSource.h"

namespace Game::Entities::Props {

ENGINE_REGISTER_TYPE(Box, ADamageable);

void Box::Describe(Engine::TypeBuilder<Box>& type) {
  type.field("m_maxHealth", &Box::m_maxHealth)
      .field("m_animator", &Box::m_animator)
      .field("m_renderer", &Box::m_renderer)
      .field("m_collider", &Box::m_collider)
      .field("m_respawnDelay", &Box::m_respawnDelay)
      .field("m_hitAudioSource", &Box::m_hitAudioSource)
      .field("m_breakAudioSource", &Box::m_breakAudioSource);
}

void Box::Awake() {
  health_ = m_maxHealth;
  setCurrentState(State::FullHealth);
}

void Box::Update() {
  if (isDead() && Engine::Time::time() - deadTime_ >= static_cast<double>(m_respawnDelay)) Respawn();
}

void Box::setCurrentState(State state) {
  state_ = state;
  if (m_animator) m_animator->SetInteger("State", static_cast<int>(state));
}

bool Box::ApplyHit(std::int32_t damages) {
  health_ -= damages;
  // With a maximum of 9 the looks change at 6 and 3. The second test is not an else, so a hit of 7
  // passes through both looks at once and ends at QuarterHealth.
  if (state_ == State::FullHealth && health_ <= 2 * m_maxHealth / 3) setCurrentState(State::HalfHealth);
  if (state_ == State::HalfHealth && health_ <= m_maxHealth / 3) setCurrentState(State::QuarterHealth);
  if (health_ > 0) {
    Hit();
    return false;
  }
  setCurrentState(State::Destroyed);
  Break();
  if (m_breakAudioSource) m_breakAudioSource->Play(true);
  return true;
}

// Steps wear the box through one damage look only, and break it without the break sound.
bool Box::ApplyStep(std::int32_t points) {
  health_ -= points;
  // Half of 9 rounds down to 4, so steps change the look later than hits do.
  if (state_ == State::FullHealth && health_ <= m_maxHealth / 2) setCurrentState(State::HalfHealth);
  if (health_ <= 0) {
    setCurrentState(State::Destroyed);
    Break();
    return true;
  }
  Hit();
  return false;
}

void Box::CreditKillTo(Player& killer) const {
  killer.AddPropDestruction();
}

Engine::Subscription Box::SubscribeDeath(std::function<void()> handler) {
  // Wraps the handler to drop the Box argument, so subscribers need not know the concrete type.
  return onDeath.Subscribe([handler = std::move(handler)](Box*) { handler(); });
}

void Box::Hit() {
  if (m_animator) m_animator->SetTrigger("Hit");
  if (m_hitAudioSource) m_hitAudioSource->Play(true);
}

void Box::Break() {
  Helpers::LootHelper::DropSomething(*this);
  deadTime_ = Engine::Time::time();
  // Only the collider and renderer are switched off, since Update has to keep running to bring the
  // box back. onDeath comes last, so handlers find both already off.
  if (m_collider) m_collider->setEnabled(false);
  if (m_renderer) m_renderer->setEnabled(false);
  onDeath.Raise(this);
}

void Box::Respawn() {
  setCurrentState(State::FullHealth);
  if (m_collider) m_collider->setEnabled(true);
  if (m_renderer) m_renderer->setEnabled(true);
  health_ = m_maxHealth;
}

}  // namespace Game::Entities::Props
