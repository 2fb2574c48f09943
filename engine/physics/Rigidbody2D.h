#pragma once
// Engine::Rigidbody2D: puts its object under the physics simulation (dynamic, kinematic or static).
//
// The body follows the object's Transform both ways: moving the transform between steps teleports the
// body at the next step, and after each step the simulated pose is written back to the transform.
// Values set before the body exists (in Awake of another behaviour) are kept and applied when the
// rigidbody is enabled. A Continuous rigidbody whose colliders are all triggers is a "fast sensor"
// (bullets): the engine moves it itself and sweeps its shapes along each step, so it never tunnels and
// is not limited to Box2D's 2 units per step; a Continuous solid body uses Box2D's bullet mode.
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {

enum class RigidbodyType2D : std::uint8_t { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D : std::uint8_t { Force = 0, Impulse = 1 };
enum class CollisionDetectionMode2D : std::uint8_t { Discrete = 0, Continuous = 1 };

template <>
struct EnumNames<RigidbodyType2D> {
  static constexpr EnumEntry<RigidbodyType2D> entries[] = {{RigidbodyType2D::Dynamic, "Dynamic"},
                                                           {RigidbodyType2D::Kinematic, "Kinematic"},
                                                           {RigidbodyType2D::Static, "Static"}};
};
template <>
struct EnumNames<CollisionDetectionMode2D> {
  static constexpr EnumEntry<CollisionDetectionMode2D> entries[] = {
      {CollisionDetectionMode2D::Discrete, "Discrete"}, {CollisionDetectionMode2D::Continuous, "Continuous"}};
};

class PhysicsWorld;

class Rigidbody2D : public Behaviour {
 public:
  ~Rigidbody2D() override;

  [[nodiscard]] RigidbodyType2D bodyType() const { return m_bodyType; }
  void setBodyType(RigidbodyType2D type);
  [[nodiscard]] bool simulated() const { return m_simulated; }
  void setSimulated(bool value);
  [[nodiscard]] CollisionDetectionMode2D collisionDetectionMode() const { return m_collisionDetection; }
  void setCollisionDetectionMode(CollisionDetectionMode2D mode);
  [[nodiscard]] bool isFastSensor() const;

  [[nodiscard]] glm::vec2 position() const;
  // Teleports the body (and its transform) now.
  void setPosition(glm::vec2 value);
  // Degrees, counter-clockwise.
  [[nodiscard]] float rotation() const;
  void setRotation(float degrees);
  [[nodiscard]] glm::vec2 velocity() const;
  void setVelocity(glm::vec2 value);
  [[nodiscard]] float angularVelocity() const;  // degrees per second
  void setAngularVelocity(float degreesPerSecond);

  void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  [[nodiscard]] float mass() const { return m_mass; }
  void setMass(float value);
  [[nodiscard]] float drag() const { return m_linearDrag; }
  void setDrag(float value);
  [[nodiscard]] float angularDrag() const { return m_angularDrag; }
  void setAngularDrag(float value);
  [[nodiscard]] bool fixedRotation() const { return m_fixedRotation; }
  void setFixedRotation(bool value);

  [[nodiscard]] bool IsSleeping() const;
  void WakeUp();
  // The pose between the last two steps at Time::fixedInterpolation(), for drawing.
  [[nodiscard]] glm::vec2 interpolatedPosition() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Rigidbody2D>& type) {
    type.field("m_bodyType", &Rigidbody2D::m_bodyType)
        .field("m_mass", &Rigidbody2D::m_mass)
        .field("m_linearDrag", &Rigidbody2D::m_linearDrag)
        .field("m_angularDrag", &Rigidbody2D::m_angularDrag)
        .field("m_fixedRotation", &Rigidbody2D::m_fixedRotation)
        .field("m_simulated", &Rigidbody2D::m_simulated)
        .field("m_collisionDetection", &Rigidbody2D::m_collisionDetection)
        .field("m_velocity", &Rigidbody2D::velocity_);  // the starting velocity
  }

  RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
  float m_mass = 1.0f;
  float m_linearDrag = 0.0f;
  float m_angularDrag = 0.05f;
  bool m_fixedRotation = false;
  bool m_simulated = true;
  CollisionDetectionMode2D m_collisionDetection = CollisionDetectionMode2D::Discrete;

 private:
  friend class PhysicsWorld;
  // Velocity and pending forces kept here while no body exists, and for fast sensors always.
  glm::vec2 velocity_{0.0f, 0.0f};
  float angularVelocity_ = 0.0f;
  glm::vec2 pendingForce_{0.0f, 0.0f};
  glm::vec2 previousPosition_{0.0f, 0.0f};
  glm::vec2 currentPosition_{0.0f, 0.0f};
  int bodyIndex_ = -1;  // slot in the physics world, -1 while not simulated
};

}  // namespace Engine
