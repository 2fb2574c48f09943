#include "engine/core/Random.h"

#include "engine/core/EngineContext.h"

namespace Engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

const EngineContext::Registration<Random::Generator> registration{EngineContext::Part::Random};

std::array<std::uint64_t, 4> Expand(std::uint64_t seed) {
  std::uint64_t x = seed;
  return {SplitMix(x), SplitMix(x), SplitMix(x), SplitMix(x)};
}

}  // namespace

Random::Generator::Generator() : state(Expand(seed)) {}

Random::Generator& Random::State() {
  return EngineContext::Get<Generator>(EngineContext::Part::Random);
}

void Random::InitState(std::uint64_t seed) {
  Generator& generator = State();
  generator.seed = seed;
  generator.state = Expand(seed);
}

std::uint64_t Random::seed() {
  return State().seed;
}

std::uint64_t Random::NextBits() {
  auto& s = State().state;
  const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t bits = NextBits();
  while (bits >= limit) bits = NextBits();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(bits % span));
}

float Random::value() {
  constexpr std::uint64_t kSteps = (1ULL << 24) - 1;
  return static_cast<float>(NextBits() >> 40) / static_cast<float>(kSteps);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

glm::vec2 Random::insideUnitCircle() {
  for (;;) {
    const glm::vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

}  // namespace Engine
