#include "engine/core/Time.h"

namespace Engine {

Time::State& Time::state() {
  static State clock;
  return clock;
}

float Time::deltaTime() {
  return state().inFixedStep ? kFixedDeltaTime : state().deltaTime;
}

double Time::time() {
  return state().inFixedStep ? state().fixedTime : state().time;
}

}  // namespace Engine
