/*
 * Keeps two random streams in the engine context, one for simulation and one for presentation.
 * InitState gives both the same seed, yet draws from one don't advance the other.
 */
#include "engine/core/Random.h"

#include "engine/core/EngineContext.h"

namespace Engine {

namespace {
const EngineContext::Registration<Random::Generator> registration{EngineContext::Part::Random};
}  // namespace

Random::Generator& Random::State() {
  return EngineContext::Get<Generator>(EngineContext::Part::Random);
}

RandomStream& Random::Simulation() {
  return State().simulation;
}

RandomStream& Random::Presentation() {
  return State().presentation;
}

void Random::InitState(std::uint64_t seed) {
  Generator& generator = State();
  // Stored apart from the streams, so seed() still answers the starting value after draws.
  generator.seed = seed;
  generator.simulation.Seed(seed);
  generator.presentation.Seed(seed);
}

std::uint64_t Random::seed() {
  return State().seed;
}

}  // namespace Engine
