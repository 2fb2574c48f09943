/*
 * Plays an AnimatorController's states on one game object: each Update moves the current state's
 * clock, fires the events passed on the way, tries the transitions and samples the clips.
 * Parameters are held as floats in values_, written by the setters and read by conditions and
 * state speeds. During a cross-fade a second state, next_, runs beside current_ and takes over
 * when the fade ends. The clocks keep growing across loops, and ClipTime folds them into the clip
 * for sampling.
 */
#include "engine/animation/Animator.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Animator, Behaviour);

namespace {
constexpr int kMaxLoopsPerFrame = 1000;  // events of a tiny clip in a huge frame stay bounded
// Lets currentStateName return a reference even when no state is active.
const std::string kNoState;
}  // namespace

void Animator::Awake() {
  Reset();
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  // The path is read before the move below empties the pointer.
  m_controller.path = controller ? controller->assetPath() : std::string();
  m_controller.asset = std::move(controller);
  Reset();
}

void Animator::Reset() {
  values_.clear();
  current_ = -1;
  next_ = -1;
  const AnimatorController* machine = controller();
  if (!machine) return;
  // Filled in the controller's parameter order, so an index from ParameterIndex also fits values_.
  for (const auto& parameter : machine->parameters()) values_.push_back(parameter.defaultValue);
  Enter(machine->defaultState());
}

// Starts a state at time 0 and drops any fade in progress. entered_ makes the first Run include
// events at exactly time 0.
void Animator::Enter(int state) {
  current_ = state;
  time_ = 0.0;
  previousTime_ = 0.0;
  entered_ = true;
  next_ = -1;
}

// Setters pass their own name and get a warning for an unknown parameter; getters pass null and
// quietly fall back to false or 0.
int Animator::Parameter(std::string_view name, const char* setter) const {
  const int index = controller() ? controller()->ParameterIndex(name) : -1;
  if (index < 0 && setter)
    spdlog::warn("Animator on \"{}\": {} of unknown parameter \"{}\"", gameObject().name(), setter, name);
  return index;
}

void Animator::SetTrigger(std::string_view name) {
  if (const int index = Parameter(name, "SetTrigger"); index >= 0) values_[index] = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
  if (const int index = Parameter(name, "ResetTrigger"); index >= 0) values_[index] = 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (const int index = Parameter(name, "SetBool"); index >= 0) values_[index] = value ? 1.0f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (const int index = Parameter(name, "SetInteger"); index >= 0) values_[index] = static_cast<float>(value);
}
void Animator::SetFloat(std::string_view name, float value) {
  if (const int index = Parameter(name, "SetFloat"); index >= 0) values_[index] = value;
}
bool Animator::GetBool(std::string_view name) const {
  const int index = Parameter(name, nullptr);
  return index >= 0 && values_[index] != 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
  const int index = Parameter(name, nullptr);
  return index >= 0 ? static_cast<int>(values_[index]) : 0;
}
float Animator::GetFloat(std::string_view name) const {
  const int index = Parameter(name, nullptr);
  return index >= 0 ? values_[index] : 0.0f;
}

void Animator::Play(std::string_view stateName) {
  const int state = controller() ? controller()->StateIndex(stateName) : -1;
  if (state < 0) {
    spdlog::warn("Animator on \"{}\": no state \"{}\"", gameObject().name(), stateName);
    return;
  }
  Enter(state);
}

const std::string& Animator::currentStateName() const {
  return current_ >= 0 ? controller()->states()[current_].name : kNoState;
}

// Counts whole loops too: 5 s into a 2 s clip gives 2.5. A state without a clip is treated as 1 s
// long.
float Animator::normalizedTime() const {
  if (current_ < 0) return 0.0f;
  const auto& clip = controller()->states()[current_].clip;
  return static_cast<float>(time_ / (clip ? clip->length() : 1.0f));
}

float Animator::StateSpeed(int state) const {
  const auto& definition = controller()->states()[state];
  const float parameter = definition.speedParameter >= 0 ? values_[definition.speedParameter] : 1.0f;
  return m_speed * definition.speed * parameter;
}

float Animator::ClipTime(int state, double time) const {
  const auto& clip = controller()->states()[state].clip;
  if (!clip) return 0.0f;
  const double length = clip->length();
  if (!clip->loop()) return static_cast<float>(std::clamp(time, 0.0, length));
  // A looping 2 s clip at 5 s is sampled at 1 s, and at exactly 2 s it is back at 0. A clip that
  // does not loop is clamped above and holds its end.
  return static_cast<float>(std::fmod(std::max(time, 0.0), length));
}

double Animator::Run(int state, double time, float delta, bool entering) {
  const auto& clip = controller()->states()[state].clip;
  const double end = time + static_cast<double>(delta) * StateSpeed(state);
  // A state that stands still or runs backwards fires no events.
  if (!clip || end <= time) return end;
  const double length = clip->length();
  // An event fires when its time lies in (time, end], or [time, end] on the state's first step.
  const int firstLoop = static_cast<int>(std::floor(time / length));
  // A clip that does not loop has loop 0 alone; from one full length on, firstLoop is past it and
  // nothing fires.
  const int lastLoop = clip->loop() ? static_cast<int>(std::floor(end / length)) : 0;
  for (int loop = std::max(firstLoop, 0); loop <= lastLoop && loop - firstLoop < kMaxLoopsPerFrame; ++loop) {
    for (const AnimationEvent& event : clip->events()) {
      const double at = loop * length + event.time;
      const bool passed = (at > time || (entering && at == time)) && at <= end;
      if (passed && (clip->loop() || at <= length)) clip->Fire(event, gameObject());
    }
  }
  return end;
}

bool Animator::ConditionsHold(const AnimatorController::Transition& transition) const {
  for (const auto& condition : transition.conditions) {
    const float value = values_[condition.parameter];
    bool holds = false;
    switch (condition.mode) {
      case ConditionMode::If:
        holds = value != 0.0f;
        break;
      case ConditionMode::IfNot:
        holds = value == 0.0f;
        break;
      case ConditionMode::Greater:
        holds = value > condition.threshold;
        break;
      case ConditionMode::Less:
        holds = value < condition.threshold;
        break;
      case ConditionMode::Equals:
        // Both sides are cut to whole numbers, so 2.9 equals 2.
        holds = static_cast<int>(value) == static_cast<int>(condition.threshold);
        break;
      case ConditionMode::NotEqual:
        holds = static_cast<int>(value) != static_cast<int>(condition.threshold);
        break;
    }
    if (!holds) return false;
  }
  return true;
}

// For a looping clip with exit time 0.75, a step from 1.7 to 1.8 loops compares floor(1.05) = 1
// with floor(0.95) = 0 and offers the transition; from 1.8 to 1.9 both are 1 and it does not.
bool Animator::ExitTimeReached(const AnimatorController::Transition& transition) const {
  const auto& clip = controller()->states()[current_].clip;
  const double length = clip ? clip->length() : 1.0;
  const double now = time_ / length;
  const double before = previousTime_ / length;
  const double exit = transition.exitTime;
  if (now < exit) return false;
  // A looping state with an exit time inside the loop offers the transition once per loop.
  if (clip && clip->loop() && exit < 1.0)
    return before < exit || std::floor(now - exit) > std::floor(before - exit);
  return true;
}

// The first transition that passes is taken. Pass 0 looks at any-state transitions, so they go
// before those of the current state; within a pass the controller's order decides.
bool Animator::TryTransitions() {
  const auto& transitions = controller()->transitions();
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& transition : transitions) {
      const bool anyState = transition.from == AnimatorController::kAnyState;
      if (anyState != (pass == 0) || (!anyState && transition.from != current_)) continue;
      if (anyState && transition.to == current_ && !transition.canTransitionToSelf) continue;
      if (transition.hasExitTime && !ExitTimeReached(transition)) continue;
      if (!transition.hasExitTime && transition.conditions.empty()) continue;  // would fire every frame
      if (!ConditionsHold(transition)) continue;
      // Triggers are used up by the transition that is taken; one that fails its checks leaves
      // them set.
      for (const auto& condition : transition.conditions)
        if (controller()->parameters()[condition.parameter].type == AnimatorParameterType::Trigger)
          values_[condition.parameter] = 0.0f;
      if (transition.duration <= 0.0f) {
        Enter(transition.to);
      } else {
        // current_ stays the old state until the fade is over. The duration is above zero on this
        // branch, so Advance can divide by it.
        next_ = transition.to;
        nextTime_ = 0.0;
        nextEntered_ = true;
        fadeElapsed_ = 0.0f;
        fadeDuration_ = transition.duration;
      }
      return true;
    }
  }
  return false;
}

void Animator::Advance(float deltaTime) {
  if (!controller() || current_ < 0) return;
  previousTime_ = time_;
  time_ = Run(current_, time_, deltaTime, entered_);
  entered_ = false;
  // While a fade runs no transition is tried. The fade counts plain deltaTime, unaffected by
  // either state's speed.
  if (next_ >= 0) {
    nextTime_ = Run(next_, nextTime_, deltaTime, nextEntered_);
    nextEntered_ = false;
    fadeElapsed_ += deltaTime;
    if (fadeElapsed_ >= fadeDuration_) {
      // Enter zeroes the clock, so the incoming state's time is carried across it; otherwise its
      // clip would jump back to the start. It has already had its first step, so entered_ is
      // cleared again.
      const double carried = nextTime_;
      Enter(next_);
      time_ = previousTime_ = carried;
      entered_ = false;
    }
  } else {
    // An instant transition shows the new state's first frame now; its events at time 0 fire on its
    // first step.
    TryTransitions();
  }
  const auto& states = controller()->states();
  if (states[current_].clip) states[current_].clip->Sample(gameObject(), ClipTime(current_, time_));
  // Must follow the sample above, since it blends over what that one wrote: 0.1 s into a 0.4 s
  // fade the weight is 0.25.
  if (next_ >= 0 && states[next_].clip)
    states[next_].clip->Sample(gameObject(), ClipTime(next_, nextTime_),
                               std::min(fadeElapsed_ / fadeDuration_, 1.0f));
  // Raised after sampling, so listeners see this step's values.
  onValuesWritten.Raise(*this);
  gameObject().SendMessage("OnDidApplyAnimationProperties");
}

void Animator::Update() {
  Advance(m_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace Engine
