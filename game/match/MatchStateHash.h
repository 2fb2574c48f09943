#pragma once
// Game::MatchStateHash: a fingerprint of the running match's simulation state, to check that a seed (or a
// replayed input timeline) gives the same match: every fighter's position, health, score, level, coins
// and weapon; every bug, projectile, damage area and pickup under the registry's containers; every box.
// Floats enter by their exact bits: a match is either the same or it is not. Presentation (sprites,
// sounds, particles, the HUD) is left out. Without a registry the hash is of an empty match.
#include <cstdint>
#include <string>

namespace Game {

class MatchStateHash {
 public:
  [[nodiscard]] static std::uint64_t Compute();
  // The hash as 16 lower-case hexadecimal digits.
  [[nodiscard]] static std::string Format(std::uint64_t hash);
};

}  // namespace Game
