#pragma once
// Engine::Animator: runs an AnimatorController on its object every frame.
//
// Each Update, in order: the current state (and during a cross-fade the next one) advances by the
// frame's delta (scaled time, or real time in UnscaledTime mode) times m_speed times the state's speed
// (times its speed parameter when it has one); every event whose time was passed fires once per loop
// passed, in time order, however long the frame; transitions are checked (any-state first, then the
// current state's, in file order; the first whose conditions all hold and whose exit time, if any, was
// reached is taken, and the triggers it tested are consumed); the clips' values are written; then
// onValuesWritten is raised and the message "OnDidApplyAnimationProperties" is sent to the object, for
// behaviours that read animated fields back. Setting a parameter that the controller does not have is
// logged and ignored. A cross-fade blends number curves over its duration; colours and sprite frames
// switch halfway.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {

enum class AnimatorUpdateMode : std::int32_t { Normal = 0, UnscaledTime = 1 };

template <>
struct EnumNames<AnimatorUpdateMode> {
  static constexpr EnumEntry<AnimatorUpdateMode> entries[] = {
      {AnimatorUpdateMode::Normal, "Normal"}, {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"}};
};

class Animator : public Behaviour {
 public:
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  [[nodiscard]] bool GetBool(std::string_view name) const;
  [[nodiscard]] int GetInteger(std::string_view name) const;
  [[nodiscard]] float GetFloat(std::string_view name) const;

  // Jumps to a state now (no cross-fade), at normalized time 0.
  void Play(std::string_view stateName);
  [[nodiscard]] const std::string& currentStateName() const;
  [[nodiscard]] bool IsInState(std::string_view stateName) const { return currentStateName() == stateName; }
  // Time in the current state divided by its clip's length (grows past 1 as it loops).
  [[nodiscard]] float normalizedTime() const;
  [[nodiscard]] bool isInTransition() const { return next_ >= 0; }

  [[nodiscard]] const AnimatorController* controller() const { return m_controller.get(); }
  void setController(std::shared_ptr<const AnimatorController> controller);
  [[nodiscard]] AnimatorUpdateMode updateMode() const { return m_updateMode; }
  void setUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }
  [[nodiscard]] float speed() const { return m_speed; }
  void setSpeed(float speed) { m_speed = speed; }

  // The frame step (Update calls it with the frame's delta); public so tests can drive exact times.
  void Advance(float deltaTime);

  Event<Animator&> onValuesWritten;

  void Awake() override;
  void Update() override;

  static void Describe(TypeBuilder<Animator>& type) {
    type.field("m_controller", &Animator::m_controller)
        .field("m_updateMode", &Animator::m_updateMode)
        .field("m_speed", &Animator::m_speed);
  }

 private:
  [[nodiscard]] int Parameter(std::string_view name, const char* setter) const;
  [[nodiscard]] float StateSpeed(int state) const;
  [[nodiscard]] bool ConditionsHold(const AnimatorController::Transition& transition) const;
  [[nodiscard]] bool ExitTimeReached(const AnimatorController::Transition& transition) const;
  bool TryTransitions();
  void Enter(int state);
  // Moves a state's clock and fires the events passed; answers the new time.
  double Run(int state, double time, float delta, bool entering);
  [[nodiscard]] float ClipTime(int state, double time) const;
  void Reset();

  AssetRef<AnimatorController> m_controller;
  AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
  float m_speed = 1.0f;

  std::vector<float> values_;
  int current_ = -1;
  double time_ = 0.0;
  double previousTime_ = 0.0;
  bool entered_ = false;  // the current state's first advance is still to come
  int next_ = -1;
  double nextTime_ = 0.0;
  bool nextEntered_ = false;
  float fadeElapsed_ = 0.0f;
  float fadeDuration_ = 0.0f;
};

}  // namespace Engine
