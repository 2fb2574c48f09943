/*
 * Drives a wasp between circling and charging. A detection routine calls Detect, which passes a
 * seen fighter's position to ChargeAt; that fixes direction and distance, and FixedUpdate then
 * runs the charge and the braking before EnterIdle resumes the circling.
 */
#include "game/entities/enemies/Wasp.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/presentation/CustomAudioSource.h"
#include "game/types/GeometryHelper.h"

namespace Game::Entities::Enemies {

ENGINE_REGISTER_TYPE(Wasp, AEnemy);

void Wasp::Describe(Engine::TypeBuilder<Wasp>& type) {
  type.field("m_gravitSpeed", &Wasp::m_gravitSpeed)
      .field("m_chargeSpeed", &Wasp::m_chargeSpeed)
      .field("m_detectionRange", &Wasp::m_detectionRange)
      .field("m_detectionRate", &Wasp::m_detectionRate)
      .field("m_brakeTime", &Wasp::m_brakeTime)
      .field("m_brakeCurve", &Wasp::m_brakeCurve)
      .field("m_chargeAudioSource", &Wasp::m_chargeAudioSource);
}

void Wasp::Start() {
  AEnemy::Start();
  // Set from the scene field before the routine starts, since the routine waits on it first.
  detectionWait_ = Engine::Wait::Seconds(m_detectionRate);
  StartRoutine(DetectionRoutine());
  EnterIdle();
}

Engine::Routine Wasp::DetectionRoutine() {
  for (;;) {
    co_await detectionWait_;
    Detect();
  }
}

void Wasp::Detect() {
  // Braking still counts as Charge, so a new charge can't start until the wasp circles again.
  if (state_ == State::Charge) return;
  // Boxes do not hide a fighter from a wasp: it flies over them.
  if (Player* fighter = FindNearestVisibleFighter(m_detectionRange, GameManager::config().game.whatIsWall))
    ChargeAt(fighter->position());
}

void Wasp::ChargeAt(glm::vec2 target) {
  const glm::vec2 from = transform().position();
  // The target is a fixed point: a fighter who moves away is not followed. When it is the wasp's
  // own position the distance is 0, so the wasp goes straight to braking.
  distanceToTarget_ = glm::distance(from, target);
  directionToTarget_ = DirectionOr(from, target, directionToTarget_);
  distanceFromChargeStart_ = 0.0f;
  brakeTimer_ = 0.0f;
  state_ = State::Charge;
  if (m_chargeAudioSource) m_chargeAudioSource->Play(true);
}

void Wasp::EnterIdle() {
  gravitVector_ = {0.0f, 1.0f};
  state_ = State::Idle;
}

void Wasp::FixedUpdate() {
  Engine::Rigidbody2D* body = rigidbody();
  if (!body) return;
  const float step = Engine::Time::fixedDeltaTime();
  if (state_ == State::Idle) {
    // Turning keeps the vector's length of 1, so the wasp circles at speed 1; m_gravitSpeed sets
    // how fast it turns and so how tight the circle is.
    gravitVector_ = Helpers::GeometryHelper::Rotate(gravitVector_, m_gravitSpeed * step);
    body->setVelocity(gravitVector_);
    return;
  }
  // For a distance of 3 at speed 4 with steps of 0.02 seconds, each step counts 0.08 and the
  // charge lasts 38 steps.
  if (distanceToTarget_ > distanceFromChargeStart_) {
    // Counted by the asked speed: against a wall the body barely moves, and the charge must still end.
    distanceFromChargeStart_ += m_chargeSpeed * step;
    body->setVelocity(directionToTarget_ * m_chargeSpeed);
    return;
  }
  if (brakeTimer_ >= m_brakeTime) {
    EnterIdle();
    return;
  }
  brakeTimer_ += step;
  body->setVelocity(directionToTarget_ * m_chargeSpeed * m_brakeCurve.Evaluate(m_brakeTime / brakeTimer_));
}

void Wasp::OnCollisionEnter2D(const Engine::Collision2D& collision) {
  // The full damage lands once per contact; the stay handler below adds the share for each step.
  if (Player* fighter = collision.otherCollider ? FighterOf(*collision.otherCollider) : nullptr)
    fighter->TakeDamages(m_damages);
}

void Wasp::OnCollisionStay2D(const Engine::Collision2D& collision) {
  if (Player* fighter = collision.otherCollider ? FighterOf(*collision.otherCollider) : nullptr)
    HurtForOneStep(*fighter);
}

}  // namespace Game::Entities::Enemies
