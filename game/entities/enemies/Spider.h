#pragma once
// Game::Entities::Enemies::Spider: idles and wanders the waypoints in spells of drawn lengths until it
// sees a fighter; then it chases along the fighter's sampled track and jumps at it when close. A fighter
// it touches takes its damages at once (the spider then pauses) and a share every physics step of the
// contact. The jump clip ends the jump by calling EndJump.
#include <deque>
#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Wait.h"
#include "game/entities/Player.h"
#include "game/entities/enemies/AEnemy.h"

namespace Game::Audio {
class CustomAudioSource;
}
namespace Game::Pathfinding {
class NavNode;
}

namespace Game::Entities::Enemies {

class Spider : public AEnemy {
 public:
  enum class State : std::int32_t { Idle = 0, Moving = 1, Attacking = 2 };
  static constexpr float kReachedDistance = 0.5f;

  float m_moveSpeed = 1.0f;
  float m_attackSpeedMultiplier = 1.3f;
  float m_jumpSpeedMultiplier = 2.0f;
  float m_minMoveTime = 1.0f, m_maxMoveTime = 3.0f;
  float m_minIdleTime = 0.5f, m_maxIdleTime = 1.5f;
  float m_detectionRange = 4.0f;
  float m_detectionRate = 1.0f;
  float m_maxDistanceFromTarget = 10.0f;
  float m_playerPathSamplingRate = 1.0f;
  float m_minDistanceFromTargetSampledPosition = 0.4f;
  float m_minDistForJump = 0.6f, m_maxDistForJump = 2.0f;
  float m_jumpCoolDown = 3.0f;
  float m_afterJumpCoolDown = 1.0f;
  float m_afterDamageCooldown = 1.0f;
  // Played as a jump starts.
  Engine::Ref<Audio::CustomAudioSource> m_jumpAudioSource;

  Spider() : AEnemy(Type::Spider) {}
  static void Describe(Engine::TypeBuilder<Spider>& type);

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override;
  void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
  void OnCollisionStay2D(const Engine::Collision2D& collision) override;

  // One detection: drops a target too far away, or takes the nearest living fighter seen.
  void Detect();
  // Called by the jump clip at its end.
  void EndJump();
  void setDestinationNode(Pathfinding::NavNode* node);

  [[nodiscard]] State state() const { return state_; }
  [[nodiscard]] Player* targetPlayer() const { return target_.get(); }
  [[nodiscard]] bool isJumping() const { return isJumping_; }
  [[nodiscard]] glm::vec2 attackDestination() const { return attackDestination_; }
  [[nodiscard]] const std::deque<glm::vec2>& targetPath() const { return targetPath_; }

 private:
  Engine::Routine DetectionRoutine();
  Engine::Routine SamplingRoutine();
  void EnterIdle();
  void EnterMoving();
  void Attack(Player& fighter);
  void StopAttacking();
  void Wander(Engine::Rigidbody2D& body);
  void Chase(Engine::Rigidbody2D& body);
  void SetMoving(bool moving);
  void StartJump();
  void GoToNextOf(const Pathfinding::NavNode& node);

  State state_ = State::Idle;
  float idleTime_ = 0.0f, desiredIdleTime_ = 0.0f, moveTime_ = 0.0f, desiredMoveTime_ = 0.0f;
  Engine::Ref<Player> target_;
  Engine::Subscription targetDeath_;
  Engine::RoutineHandle sampling_{};
  std::deque<glm::vec2> targetPath_;
  glm::vec2 attackDestination_{0.0f, 0.0f};
  float effectiveAttackSpeed_ = 0.0f, effectiveJumpSpeed_ = 0.0f;
  float jumpCooldown_ = 0.0f, afterJumpCooldown_ = 0.0f, afterDamagesCooldown_ = 0.0f;
  bool isJumping_ = false;
  glm::vec2 destination_{0.0f, 0.0f};
  Engine::Ref<Pathfinding::NavNode> destinationNode_;
  bool isMoving_ = false;
  glm::vec2 direction_{0.0f, 1.0f};
  Engine::Wait::Seconds detectionWait_{1.0f};
  Engine::Wait::Seconds samplingWait_{1.0f};
};

}  // namespace Game::Entities::Enemies
