#pragma once
// Engine::Random: the one seedable random source of the game (xoshiro256** under the hood, so a seed
// gives the same sequence on every platform and compiler).
//
//  Range(int a, int b):     uniform in [a, b) — the upper bound is excluded; an empty range (b <= a)
//                           answers a.
//  Range(float a, float b): uniform in [a, b], both bounds included (b < a gives a value in [b, a]).
//  value():                 uniform in [0, 1], both included.
//  insideUnitCircle():      uniform in the unit disc.
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>

namespace Engine {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
  [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
  [[nodiscard]] static float value();
  [[nodiscard]] static glm::vec2 insideUnitCircle();
  [[nodiscard]] static std::uint64_t NextBits();
  [[nodiscard]] static std::uint64_t seed();

  // The engine context's part: every new context starts from the same default seed.
  struct Generator {
    Generator();
    std::uint64_t seed = 0x51ULL;
    std::array<std::uint64_t, 4> state{};
  };

 private:
  static Generator& State();
};

}  // namespace Engine
