/*
 * Chooses on each call between the frame clock and the physics clock by the shared inFixedStep
 * flag.
 */
#include "engine/core/Time.h"

namespace Engine {

namespace {
const EngineContext::Registration<Time::State> registration{EngineContext::Part::Time};
}

float Time::deltaTime() {
  return state().inFixedStep ? kFixedDeltaTime : state().deltaTime;
}

double Time::time() {
  return state().inFixedStep ? state().fixedTime : state().time;
}

}  // namespace Engine
