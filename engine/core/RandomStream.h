#pragma once
// Engine::RandomStream: one seedable sequence of random draws (xoshiro256** under the hood, so a seed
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

class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) { Seed(seed); }

  void Seed(std::uint64_t seed);
  [[nodiscard]] int Range(int minInclusive, int maxExclusive);
  [[nodiscard]] float Range(float minInclusive, float maxInclusive);
  [[nodiscard]] float value();
  [[nodiscard]] glm::vec2 insideUnitCircle();
  [[nodiscard]] std::uint64_t NextBits();

 private:
  std::array<std::uint64_t, 4> state_{};
};

}  // namespace Engine
