/*
 * Funnels the contact calls into Log, which counts each one and writes the fixed time, the
 * receiver's object, the call and the other collider's object.
 */
#include "engine/physics/ContactLogger.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace Engine {

ENGINE_REGISTER_TYPE(ContactLogger, Engine::Behaviour);

void ContactLogger::OnCollisionEnter2D(const Collision2D& collision) {
  // A collision names both sides; the logger wants the one that was touched.
  Log("OnCollisionEnter2D", *collision.otherCollider);
}
void ContactLogger::OnCollisionExit2D(const Collision2D& collision) {
  Log("OnCollisionExit2D", *collision.otherCollider);
}

void ContactLogger::Log(const char* call, const Collider2D& other) {
  ++count_;
  spdlog::info("{:.2f}s {} {} {}", Time::fixedTime(), gameObject().name(), call, other.gameObject().name());
}

}  // namespace Engine
