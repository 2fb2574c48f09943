#pragma once
// Game::Entities::Enemies::Wasp: circles where it is until it sees a fighter, then charges in a straight
// line to where the fighter was and brakes along its brake curve; it uses no waypoints. A fighter it
// touches takes its damages at once, then a share every physics step of the contact.
#include <glm/vec2.hpp>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Wait.h"
#include "game/entities/enemies/AEnemy.h"

namespace Game::Audio {
class CustomAudioSource;
}

namespace Game::Entities::Enemies {

class Wasp : public AEnemy {
 public:
  enum class State : std::int32_t { Idle = 0, Charge = 1 };

  float m_gravitSpeed = 90.0f;
  float m_chargeSpeed = 4.0f;
  float m_detectionRange = 5.0f;
  float m_detectionRate = 0.3f;
  float m_brakeTime = 0.6f;
  Engine::AnimationCurve m_brakeCurve;
  // Played as a charge starts.
  Engine::Ref<Audio::CustomAudioSource> m_chargeAudioSource;

  Wasp() : AEnemy(Type::Wasp) {}
  static void Describe(Engine::TypeBuilder<Wasp>& type);

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
  void OnCollisionStay2D(const Engine::Collision2D& collision) override;

  // One detection: a charge at the nearest fighter seen, unless already charging.
  void Detect();
  // Starts a charge towards `target`.
  void ChargeAt(glm::vec2 target);

  [[nodiscard]] State state() const { return state_; }
  [[nodiscard]] glm::vec2 directionToTarget() const { return directionToTarget_; }

 private:
  Engine::Routine DetectionRoutine();
  void EnterIdle();

  State state_ = State::Idle;
  glm::vec2 gravitVector_{0.0f, 1.0f};
  float distanceToTarget_ = 0.0f;
  float distanceFromChargeStart_ = 0.0f;
  glm::vec2 directionToTarget_{0.0f, 1.0f};
  float brakeTimer_ = 0.0f;
  Engine::Wait::Seconds detectionWait_{0.3f};
};

}  // namespace Game::Entities::Enemies
