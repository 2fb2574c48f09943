#pragma once
// Engine::Wait: what a routine can co_await.
//
// Every wait is an immutable value: one `const Wait::Seconds` member may be awaited by several
// routines, any number of times; each await measures from its own start.
//  - Seconds: scaled game time (stalls while Time::timeScale is 0); checked every frame after Update.
//  - RealSeconds: unscaled real time (runs while the game is paused).
//  - NextFrame: resumes in the next frame, after Update.
//  - EndOfFrame: resumes after the current frame has been drawn.
//  - FixedStep: resumes after the next physics step.
//  - Until: resumes in the first frame (after Update) in which the predicate holds; checked at once too.
// A routine resumes at most once per phase pass, so a zero-second wait still yields to the next frame.
#include <functional>
#include <utility>

#include "engine/core/Routine.h"

namespace Engine::Wait {

namespace Detail {
struct PhaseAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
RoutineWait AfterScaledSeconds(float seconds);
RoutineWait AfterRealSeconds(float seconds);
RoutineWait AfterFrames(int frames);
}  // namespace Detail

struct Seconds {
  float seconds = 0.0f;
  explicit constexpr Seconds(float s) : seconds(s) {}
  Detail::PhaseAwaiter operator co_await() const { return {Detail::AfterScaledSeconds(seconds)}; }
};

struct RealSeconds {
  float seconds = 0.0f;
  explicit constexpr RealSeconds(float s) : seconds(s) {}
  Detail::PhaseAwaiter operator co_await() const { return {Detail::AfterRealSeconds(seconds)}; }
};

struct NextFrame {
  Detail::PhaseAwaiter operator co_await() const { return {Detail::AfterFrames(1)}; }
};

struct EndOfFrame {
  Detail::PhaseAwaiter operator co_await() const { return {{RoutineWait::Phase::EndOfFrame, nullptr}}; }
};

struct FixedStep {
  Detail::PhaseAwaiter operator co_await() const { return {{RoutineWait::Phase::FixedStep, nullptr}}; }
};

struct Until {
  std::function<bool()> predicate;
  explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
  struct Awaiter {
    const std::function<bool()>& predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle handle) const {
      handle.promise().wait = {RoutineWait::Phase::Frame, predicate};
    }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return {predicate}; }
};

}  // namespace Engine::Wait
