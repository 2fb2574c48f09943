/*
 * Expands a 64-bit seed into four state words and steps them to produce raw bits. The integer,
 * float and disc draws all pull from NextBits, so each one advances the same state and the order
 * of calls decides what later calls return.
 */
#include "engine/core/RandomStream.h"

#include <limits>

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
}  // namespace

void RandomStream::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  // SplitMix advances x on each call, and the braces fix left-to-right order. Its four outputs
  // always differ, so the state is never all zero, which NextBits could not leave.
  state_ = {SplitMix(x), SplitMix(x), SplitMix(x), SplitMix(x)};
}

std::uint64_t RandomStream::NextBits() {
  auto& s = state_;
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

int RandomStream::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  // Largest usable multiple of span: for span 10, kMax % 10 is 5, so the top six values are
  // redrawn.
  const std::uint64_t limit = kMax - kMax % span;
  std::uint64_t bits = NextBits();
  while (bits >= limit) bits = NextBits();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(bits % span));
}

float RandomStream::value() {
  constexpr std::uint64_t kSteps = (1ULL << 24) - 1;
  // The top 24 bits fit a float exactly; 16777215 / 16777215 gives 1.
  return static_cast<float>(NextBits() >> 40) / static_cast<float>(kSteps);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

glm::vec2 RandomStream::insideUnitCircle() {
  for (;;) {
    const glm::vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

}  // namespace Engine
