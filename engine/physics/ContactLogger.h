#pragma once
// Engine::ContactLogger: logs the trigger and collision calls its object receives (one info line each,
// "<object> <call> <other>"), for sample scenes and for watching contacts while debugging a scene.
// count() tells how many it logged.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {

class ContactLogger : public Behaviour {
 public:
  void OnTriggerEnter2D(Collider2D& other) override { Log("OnTriggerEnter2D", other); }
  void OnTriggerExit2D(Collider2D& other) override { Log("OnTriggerExit2D", other); }
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;
  [[nodiscard]] int count() const { return count_; }

 private:
  void Log(const char* call, const Collider2D& other);
  int count_ = 0;
};

}  // namespace Engine
