#pragma once
// Engine::Behaviour: a component with a lifecycle, called by the engine in this order:
//
//  Awake        once, when the object is first active in the hierarchy (at creation for an object created
//               active; in scene-file order for a scene or template being loaded). Never twice.
//  OnEnable     after Awake, and again every time the behaviour becomes enabled and its object active.
//  Start        once, before the first FixedUpdate or Update the behaviour receives (at the beginning
//               of that pass), only if it is then enabled and active.
//  FixedUpdate  every physics step (0.02 s of scaled time), before the physics world steps.
//  Update       every frame.
//  LateUpdate   every frame, after every Update and after routines waiting on the frame resumed.
//  OnDisable    when the behaviour is disabled, its object deactivated, or before OnDestroy. Its
//               routines stop here.
//  OnDestroy    once, when the behaviour is really destroyed (end of frame), if it had been awoken.
//
// Physics contacts call the OnTrigger… and OnCollision… operations after each physics step, on active
// and enabled behaviours of both objects. The application calls OnApplicationPause, OnApplicationFocus
// and OnApplicationQuit on every active behaviour. Once Destroy was asked for a behaviour or its object,
// it receives no further Start, FixedUpdate, Update, LateUpdate or contact calls.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {

class Collider2D;
struct Collision2D;

class Behaviour : public Component {
 public:
  [[nodiscard]] bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  // Enabled, object active in the hierarchy, and OnEnable has been called.
  [[nodiscard]] bool isActiveAndEnabled() const { return live_; }

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class World;
  friend class RoutineScheduler;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;          // OnEnable called, OnDisable not yet
  bool pendingStart_ = false;  // queued for Start
  std::int32_t updateIndex_ = -1;
  // Routines started and neither stopped nor ended, kept by the scheduler: stopping all of none is free.
  std::int32_t routines_ = 0;
};

}  // namespace Engine
