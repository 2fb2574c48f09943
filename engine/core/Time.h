#pragma once
// Engine::Time: the frame and physics clocks, read by game code, advanced only by the engine loop.
//
// time/deltaTime are scaled by timeScale (0 pauses the game: no physics steps, Wait::Seconds stalls);
// unscaledTime/unscaledDeltaTime are real time (or the simulated clock of headless runs). Inside
// FixedUpdate and physics callbacks deltaTime answers fixedDeltaTime and time the physics clock.
#include <cstdint>

#include "engine/core/EngineContext.h"

namespace Engine {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  [[nodiscard]] static float deltaTime();
  [[nodiscard]] static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
  [[nodiscard]] static float fixedDeltaTime() { return kFixedDeltaTime; }
  [[nodiscard]] static double time();
  [[nodiscard]] static double unscaledTime() { return state().unscaledTime; }
  [[nodiscard]] static double fixedTime() { return state().fixedTime; }
  [[nodiscard]] static float timeScale() { return state().timeScale; }
  // Negative values are taken as 0.
  static void setTimeScale(float scale) { state().timeScale = scale < 0.0f ? 0.0f : scale; }
  [[nodiscard]] static std::int64_t frameCount() { return state().frameCount; }
  [[nodiscard]] static bool inFixedTimeStep() { return state().inFixedStep; }
  // Fraction of a physics step elapsed since the last one, for drawing between steps.
  [[nodiscard]] static float fixedInterpolation() { return state().fixedInterpolation; }

  // The engine loop's side (the engine context's part).
  struct State {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    float fixedInterpolation = 0.0f;
    // This frame's length in whole microseconds when it came from the real clock or a replayed
    // recording (what a recording keeps); 0 for the even frames of a headless run.
    std::int64_t frameMicros = 0;
    // A replay's length for the coming frame (0: none), taken by the loop once.
    std::int64_t givenFrameMicros = 0;
  };
  static State& state() { return EngineContext::Get<State>(EngineContext::Part::Time); }
  static void Reset() { state() = State{}; }
};

}  // namespace Engine
