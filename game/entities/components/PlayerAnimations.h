#pragma once
// Game::Entities::Components::PlayerAnimations: the only path from a fighter's state to its animator.
//
// It keeps its own copy of every parameter. The two activity flags and the two facings reach the animator
// only when they change, so the fighter may set them every frame or physics step; "IsInvulnerable" and
// "IsDead" are written on every call, so a state machine that was moved elsewhere is always put back.
// Axes are snapped to facings with GeometryHelper (a zero axis faces Down). Without an animator on the
// object the values are still kept.
#include <glm/vec2.hpp>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/types/Direction.h"

namespace Engine {
class Animator;
}

namespace Game::Entities::Components {

class PlayerAnimations : public Engine::Behaviour {
 public:
  using Direction = Types::Direction;

  struct AnimParameter {
    static constexpr std::string_view IS_MOVING = "IsMoving";
    static constexpr std::string_view MOVE_DIRECTION = "MoveDirection";
    static constexpr std::string_view IS_SHOOTING = "IsShooting";
    static constexpr std::string_view SHOOT_DIRECTION = "ShootDirection";
    static constexpr std::string_view IS_INVULNERABLE = "IsInvulnerable";
    static constexpr std::string_view IS_DEAD = "IsDead";
    static constexpr std::string_view HIT = "Hit";
    static constexpr std::string_view SHOOT = "Shoot";
  };

  void Awake() override;

  [[nodiscard]] bool isMoving() const { return m_isMoving; }
  void setIsMoving(bool value);
  [[nodiscard]] glm::vec2 moveAxis() const { return m_moveAxis; }
  void setMoveAxis(glm::vec2 axis);
  [[nodiscard]] Direction moveDirection() const { return m_moveDirection; }
  void setMoveDirection(Direction direction);

  [[nodiscard]] bool isShooting() const { return m_isShooting; }
  void setIsShooting(bool value);
  [[nodiscard]] glm::vec2 shootAxis() const { return m_shootAxis; }
  void setShootAxis(glm::vec2 axis);
  [[nodiscard]] Direction shootDirection() const { return m_shootDirection; }
  void setShootDirection(Direction direction);

  [[nodiscard]] bool isInvulnerable() const { return m_isInvulnerable; }
  void setIsInvulnerable(bool value);
  [[nodiscard]] bool isDead() const { return m_isDead; }
  void setIsDead(bool value);

  void TriggerHit() { SetTrigger(AnimParameter::HIT); }
  void TriggerShoot() { SetTrigger(AnimParameter::SHOOT); }
  void SetTrigger(std::string_view name);

  [[nodiscard]] Engine::Animator* animator() const;

 private:
  void WriteBool(std::string_view name, bool value) const;
  void WriteInt(std::string_view name, int value) const;

  bool m_isMoving = false;
  glm::vec2 m_moveAxis{0.0f, 0.0f};
  Direction m_moveDirection = Direction::Down;
  bool m_isShooting = false;
  glm::vec2 m_shootAxis{0.0f, 0.0f};
  Direction m_shootDirection = Direction::Down;
  bool m_isInvulnerable = false;
  bool m_isDead = false;
  Engine::Ref<Engine::Animator> animator_;
};

}  // namespace Game::Entities::Components
