#pragma once
// Game::GameConfigValidator: the rules a configuration must meet before it goes live, against the
// catalogue it will be used with. The readers of the configuration index by level and by id without
// clamping, so every list they index must cover every reachable level, ids must be the game's ids, and
// the divisors and intervals must be positive. Check() answers the first broken rule as
// "<field path>: <what is wrong>", or an empty string when all hold.
#include <string>

namespace Game {

class GameAssets;
class GameConfig;

class GameConfigValidator {
 public:
  // Levels one power-up or upgrade may have: the shop shows one pip per level and the crates draw levels.
  static constexpr int kMaxItemLevels = 10;

  [[nodiscard]] static std::string Check(const GameConfig& config, const GameAssets& assets);
};

}  // namespace Game
