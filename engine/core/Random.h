#pragma once
// Engine::Random: the game's seedable random sources, both seeded by InitState (the command line's seed).
//
// The static draws are the simulation's source: everything that decides what happens in a match (spawns,
// loot, aim, paths). Presentation() is a second source for draws that only change how things look or
// sound (which variant of a sound plays, particles). Those draws may depend on the sound device or the
// renderer (a sound is dropped when every voice is still playing), so they must never touch the
// simulation's sequence. See docs/engine.md, "Determinism". Draws follow RandomStream's rules.
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/RandomStream.h"

namespace Engine {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  [[nodiscard]] static int Range(int minInclusive, int maxExclusive) {
    return Simulation().Range(minInclusive, maxExclusive);
  }
  [[nodiscard]] static float Range(float minInclusive, float maxInclusive) {
    return Simulation().Range(minInclusive, maxInclusive);
  }
  [[nodiscard]] static float value() { return Simulation().value(); }
  [[nodiscard]] static glm::vec2 insideUnitCircle() { return Simulation().insideUnitCircle(); }
  [[nodiscard]] static std::uint64_t NextBits() { return Simulation().NextBits(); }
  [[nodiscard]] static std::uint64_t seed();

  // The source of looks and sounds, never of the simulation.
  [[nodiscard]] static RandomStream& Presentation();

  // The engine context's part: every new context starts from the same default seed.
  struct Generator {
    static constexpr std::uint64_t kDefaultSeed = 0x51ULL;
    std::uint64_t seed = kDefaultSeed;
    RandomStream simulation{kDefaultSeed};
    RandomStream presentation{kDefaultSeed};
  };

 private:
  static Generator& State();
  static RandomStream& Simulation();
};

}  // namespace Engine
