/*
 * Runs the spider as three states: Update times the idle and moving spells, FixedUpdate turns the
 * current state into a velocity, and a detection routine switches to and from the attack. While
 * attacking, a second routine records the fighter's positions in targetPath_, which Chase consumes
 * from the front. Three timers, advanced every frame and zeroed by events, hold back detection,
 * movement and jumps. StopAttacking is the way out of an attack, and it leads back to idle.
 */
#include "game/entities/enemies/Spider.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/pathfinding/NavNode.h"
#include "game/presentation/CustomAudioSource.h"

namespace Game::Entities::Enemies {

ENGINE_REGISTER_TYPE(Spider, AEnemy);

void Spider::Describe(Engine::TypeBuilder<Spider>& type) {
  type.field("m_moveSpeed", &Spider::m_moveSpeed)
      .field("m_attackSpeedMultiplier", &Spider::m_attackSpeedMultiplier)
      .field("m_jumpSpeedMultiplier", &Spider::m_jumpSpeedMultiplier)
      .field("m_minMoveTime", &Spider::m_minMoveTime)
      .field("m_maxMoveTime", &Spider::m_maxMoveTime)
      .field("m_minIdleTime", &Spider::m_minIdleTime)
      .field("m_maxIdleTime", &Spider::m_maxIdleTime)
      .field("m_detectionRange", &Spider::m_detectionRange)
      .field("m_detectionRate", &Spider::m_detectionRate)
      .field("m_maxDistanceFromTarget", &Spider::m_maxDistanceFromTarget)
      .field("m_playerPathSamplingRate", &Spider::m_playerPathSamplingRate)
      .field("m_minDistanceFromTargetSampledPosition", &Spider::m_minDistanceFromTargetSampledPosition)
      .field("m_minDistForJump", &Spider::m_minDistForJump)
      .field("m_maxDistForJump", &Spider::m_maxDistForJump)
      .field("m_jumpCoolDown", &Spider::m_jumpCoolDown)
      .field("m_afterJumpCoolDown", &Spider::m_afterJumpCoolDown)
      .field("m_afterDamageCooldown", &Spider::m_afterDamageCooldown)
      .field("m_jumpAudioSource", &Spider::m_jumpAudioSource)
      .message("EndJump", &Spider::EndJump);
}

void Spider::Start() {
  AEnemy::Start();
  // The waits and speeds are derived once from the scene fields, before the detection routine
  // first uses its wait; later changes to those fields have no effect here.
  detectionWait_ = Engine::Wait::Seconds(m_detectionRate);
  samplingWait_ = Engine::Wait::Seconds(m_playerPathSamplingRate);
  effectiveAttackSpeed_ = m_attackSpeedMultiplier * m_moveSpeed;
  effectiveJumpSpeed_ = m_jumpSpeedMultiplier * m_moveSpeed;
  StartRoutine(DetectionRoutine());
}

void Spider::OnDestroy() {
  targetDeath_.Reset();
}

void Spider::setDestinationNode(Pathfinding::NavNode* node) {
  destinationNode_ = node;
  if (node) destination_ = node->position();
}

void Spider::GoToNextOf(const Pathfinding::NavNode& node) {
  if (Pathfinding::NavNode* next = node.GetRandomNext()) setDestinationNode(next);
}

void Spider::SetMoving(bool moving) {
  // The animator is told only of changes, as Chase calls this every physics step.
  if (moving == isMoving_) return;
  isMoving_ = moving;
  if (Engine::Animator* art = animator()) art->SetBool("isMoving", moving);
}

void Spider::EnterIdle() {
  SetMoving(false);
  idleTime_ = 0.0f;
  // Drawn anew for each spell. Before the first draw the desired time is 0, so a new spider starts
  // moving at its first Update.
  desiredIdleTime_ = Engine::Random::Range(m_minIdleTime, m_maxIdleTime);
  state_ = State::Idle;
}

void Spider::EnterMoving() {
  // Brings the animation back to normal pace, since Attack raises it to the attack multiplier.
  if (Engine::Animator* art = animator()) art->SetFloat("MoveSpeed", 1.0f);
  SetMoving(true);
  moveTime_ = 0.0f;
  desiredMoveTime_ = Engine::Random::Range(m_minMoveTime, m_maxMoveTime);
  state_ = State::Moving;
}

void Spider::Attack(Player& fighter) {
  target_ = &fighter;
  // The fighter's death ends the attack at once, without waiting for the next detection.
  targetDeath_ = fighter.onDeath.Subscribe([this] { StopAttacking(); });
  if (Engine::Animator* art = animator()) art->SetFloat("MoveSpeed", m_attackSpeedMultiplier);
  SetMoving(true);
  // Cleared before sampling starts, so no point of an earlier chase is followed.
  targetPath_.clear();
  attackDestination_ = fighter.position();
  state_ = State::Attacking;
  sampling_ = StartRoutine(SamplingRoutine());
}

void Spider::StopAttacking() {
  targetDeath_.Reset();
  target_ = nullptr;
  // The old sampling must end here; left running, it would go on filling the track next to the
  // routine of the next attack.
  if (sampling_.valid()) StopRoutine(sampling_);
  sampling_ = {};
  targetPath_.clear();
  EnterIdle();
}

Engine::Routine Spider::DetectionRoutine() {
  for (;;) {
    co_await detectionWait_;
    Detect();
  }
}

Engine::Routine Spider::SamplingRoutine() {
  // The target is looked up again after each wait, so the routine ends by itself once there is
  // none.
  while (Player* fighter = target_.get()) {
    targetPath_.push_back(fighter->position());
    co_await samplingWait_;
  }
}

void Spider::Detect() {
  if (Player* fighter = target_.get()) {
    if (glm::distance(fighter->position(), glm::vec2(transform().position())) > m_maxDistanceFromTarget)
      StopAttacking();
    // A target is kept while it stays in range, even when hidden or when another fighter is
    // nearer.
    return;
  }
  // No new target is taken until the pause after a hit is over. The timer starts at 0, so a new
  // spider waits that long too.
  if (afterDamagesCooldown_ <= m_afterDamageCooldown) return;
  const GameConfig::GameSettings& game = GameManager::config().game;
  // Walls and boxes both block the view.
  Player* fighter = FindNearestVisibleFighter(
      m_detectionRange, Engine::LayerMask{game.whatIsWall.value | game.whatIsBox.value});
  if (fighter && fighter->health() > 0) Attack(*fighter);
}

void Spider::StartJump() {
  if (Engine::Animator* art = animator()) art->SetTrigger("Jump");
  if (m_jumpAudioSource) m_jumpAudioSource->Play(true);
  isJumping_ = true;
}

void Spider::EndJump() {
  isJumping_ = false;
  // Both timers restart at the landing: with the defaults the spider stands for 1 second and can't
  // jump again until more than 3 seconds have passed.
  jumpCooldown_ = 0.0f;
  afterJumpCooldown_ = 0.0f;
}

void Spider::Update() {
  const float frame = Engine::Time::deltaTime();
  afterDamagesCooldown_ += frame;
  afterJumpCooldown_ += frame;
  jumpCooldown_ += frame;
  if (state_ == State::Idle) {
    idleTime_ += frame;
    if (idleTime_ >= desiredIdleTime_) EnterMoving();
  } else if (state_ == State::Moving) {
    moveTime_ += frame;
    if (moveTime_ >= desiredMoveTime_) EnterIdle();
  }
}

void Spider::FixedUpdate() {
  Engine::Rigidbody2D* body = rigidbody();
  // Without a waypoint even an attacking spider gets no velocity.
  if (!body || !destinationNode_) return;
  switch (state_) {
    case State::Idle:
      body->setVelocity({0.0f, 0.0f});
      break;
    case State::Moving:
      Wander(*body);
      break;
    case State::Attacking:
      Chase(*body);
      break;
  }
}

void Spider::Wander(Engine::Rigidbody2D& body) {
  if (glm::distance(destination_, body.position()) < kReachedDistance) GoToNextOf(*destinationNode_);
  direction_ = DirectionOr(body.position(), destination_, direction_);
  body.setVelocity(direction_ * m_moveSpeed);
}

void Spider::Chase(Engine::Rigidbody2D& body) {
  Player* fighter = target_.get();
  if (!fighter) return;
  const glm::vec2 position = body.position();
  // Skips each track point already reached. From (0, 0) with the default 0.4, heading for (0.1, 0)
  // with (0.3, 0) and (1, 0) queued, both are taken and the spider heads for (1, 0). Once the
  // track is used up it aims at the fighter itself.
  while (glm::distance(position, attackDestination_) < m_minDistanceFromTargetSampledPosition) {
    if (targetPath_.empty()) {
      attackDestination_ = fighter->position();
      break;
    }
    attackDestination_ = targetPath_.front();
    targetPath_.pop_front();
  }
  const float distance = glm::distance(position, fighter->position());
  // After a landing or a hit the spider skips this block and stands still until both pauses are
  // over.
  if (afterJumpCooldown_ >= m_afterJumpCoolDown && afterDamagesCooldown_ >= m_afterDamageCooldown) {
    // With the defaults, a fighter 1.5 away is jumped at and one 0.5 away is merely run at.
    if (!isJumping_ && jumpCooldown_ > m_jumpCoolDown && distance >= m_minDistForJump &&
        distance <= m_maxDistForJump) {
      StartJump();
    }
    // A jump goes on even when the spider is on top of the fighter, since EndJump is what ends it.
    if (distance >= 0.1f || isJumping_) {
      direction_ = DirectionOr(position, attackDestination_, direction_);
      body.setVelocity(direction_ * (isJumping_ ? effectiveJumpSpeed_ : effectiveAttackSpeed_));
      SetMoving(true);
      return;
    }
  }
  body.setVelocity({0.0f, 0.0f});
  SetMoving(false);
}

void Spider::OnTriggerEnter2D(Engine::Collider2D& other) {
  if (other.tag() != "NavNode") return;
  // This also runs during a chase, so the wandering resumes from a waypoint passed lately.
  if (auto* node = other.gameObject().GetComponent<Pathfinding::NavNode>()) GoToNextOf(*node);
}

void Spider::OnCollisionEnter2D(const Engine::Collision2D& collision) {
  if (Player* fighter = collision.otherCollider ? FighterOf(*collision.otherCollider) : nullptr) {
    fighter->TakeDamages(m_damages);
    // Starts the pause that holds back both Chase and Detect.
    afterDamagesCooldown_ = 0.0f;
  }
}

void Spider::OnCollisionStay2D(const Engine::Collision2D& collision) {
  if (Player* fighter = collision.otherCollider ? FighterOf(*collision.otherCollider) : nullptr)
    HurtForOneStep(*fighter);
}

}  // namespace Game::Entities::Enemies
