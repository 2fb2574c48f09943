/*
 * Forwards the component's calls to its body in the physics world, and falls back on values stored
 * in the component while there is no body. OnEnable registers the component and OnDisable removes
 * it. Setters for settings such as mass or drag store the value first, then have ApplyBodySettings
 * carry it over. Fast sensors do have a body, yet their linear velocity and pending force stay in
 * the component.
 */
#include "engine/physics/Rigidbody2D.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Rigidbody2D, Engine::Behaviour);

namespace {
b2Body* BodyOf(const Rigidbody2D& rigidbody) {
  return PhysicsWorld::Get().BodyOf(rigidbody);
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // Normally gone at OnDisable; a component freed without it (loader clean-up) still leaves no body.
  if (bodyIndex_ >= 0) PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
  PhysicsWorld::Get().AddBody(*this);
}
void Rigidbody2D::OnDisable() {
  PhysicsWorld::Get().RemoveBody(*this);
}

// Recognised by a mismatch: the component says Dynamic while its body is kinematic. The index test
// must come first, because the result of BodyOf is dereferenced unchecked.
bool Rigidbody2D::isFastSensor() const {
  return bodyIndex_ >= 0 && BodyOf(*this)->GetType() == b2_kinematicBody &&
         m_bodyType == RigidbodyType2D::Dynamic;
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  m_bodyType = type;
  PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody2D::setCollisionDetectionMode(CollisionDetectionMode2D mode) {
  m_collisionDetection = mode;
  PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody2D::setSimulated(bool value) {
  m_simulated = value;
  PhysicsWorld::Get().ApplyBodySettings(*this);
}

glm::vec2 Rigidbody2D::position() const {
  if (const b2Body* body = BodyOf(*this)) return {body->GetPosition().x, body->GetPosition().y};
  return gameObject().transform().position();
}

void Rigidbody2D::setPosition(glm::vec2 value) {
  // The next step sees the moved transform and teleports the body.
  gameObject().transform().setPosition(value);
  // Passes the current rotation along so that only the body's position changes; setRotation does
  // the reverse.
  PhysicsWorld::Get().Teleport(*this, value, rotation());
}

float Rigidbody2D::rotation() const {
  if (const b2Body* body = BodyOf(*this)) return glm::degrees(body->GetAngle());
  return gameObject().transform().rotation();
}

void Rigidbody2D::setRotation(float degrees) {
  gameObject().transform().setRotation(degrees);
  PhysicsWorld::Get().Teleport(*this, position(), degrees);
}

glm::vec2 Rigidbody2D::velocity() const {
  const b2Body* body = BodyOf(*this);
  if (!body || isFastSensor()) return velocity_;
  return {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
}

void Rigidbody2D::setVelocity(glm::vec2 value) {
  // Stored even when a body takes the value too, since velocity() reads this copy for a fast
  // sensor or a missing body.
  velocity_ = value;
  b2Body* body = BodyOf(*this);
  if (body && !isFastSensor()) body->SetLinearVelocity({value.x, value.y});
}

float Rigidbody2D::angularVelocity() const {
  const b2Body* body = BodyOf(*this);
  return body ? glm::degrees(body->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (b2Body* body = BodyOf(*this)) body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
  b2Body* body = BodyOf(*this);
  if (mode == ForceMode2D::Impulse) {
    if (!body || isFastSensor()) {
      // An impulse changes velocity by force / mass: 6 on a mass of 2 adds 3. The floor keeps a
      // zero mass from dividing by zero and a negative one from reversing the push.
      velocity_ += force / glm::max(m_mass, 0.0001f);
      return;
    }
    body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    return;
  }
  if (!body || isFastSensor()) {
    // A force needs a duration to become velocity, and none is known here, so calls add up in the
    // component.
    pendingForce_ += force;
    return;
  }
  body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  b2Body* body = BodyOf(*this);
  // Without a body the torque is dropped, not kept for later as a force is.
  if (!body) return;
  if (mode == ForceMode2D::Impulse) {
    body->ApplyAngularImpulse(torque, true);
  } else {
    body->ApplyTorque(torque, true);
  }
}

void Rigidbody2D::setMass(float value) {
  m_mass = value;
  PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody2D::setDrag(float value) {
  m_linearDrag = value;
  PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody2D::setAngularDrag(float value) {
  m_angularDrag = value;
  PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody2D::setFixedRotation(bool value) {
  m_fixedRotation = value;
  PhysicsWorld::Get().ApplyBodySettings(*this);
}

bool Rigidbody2D::IsSleeping() const {
  const b2Body* body = BodyOf(*this);
  return body && !body->IsAwake();
}

void Rigidbody2D::WakeUp() {
  if (b2Body* body = BodyOf(*this)) body->SetAwake(true);
}

glm::vec2 Rigidbody2D::interpolatedPosition() const {
  // With previous x 2, current x 4 and an interpolation of 0.25, the result is 2.5.
  return glm::mix(previousPosition_, currentPosition_, Time::fixedInterpolation());
}

}  // namespace Engine
