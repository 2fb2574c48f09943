#pragma once
// Game::Helpers::LootHelper: turns loot tables into pickups on the floor. A table is a set of integer
// weights (nothing, heart, coins, power-up, weapon); one draw drops at most one kind. Coins are scattered
// as pickups of mixed denominations, in rings around the point (2 coins at 0.5, then 4 at 1, 6 at 1.5, 9
// at 2, ...), each held back by the walls (game.whatIsWall) so none lands inside one or outside the arena;
// their values always add up to the amount. Every pickup goes under the registry's collectible container.
//
// Random rules: integer draws exclude their upper bound, so a table of total weight W draws in 0 … W − 1,
// and a table whose weights are all 0 drops nothing.
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/Template.h"
#include "game/core/GameConfig.h"

namespace Game::Entities::Enemies {
class AEnemy;
}
namespace Game::Entities::Props {
class Box;
}

namespace Game::Helpers {

class LootHelper {
 public:
  // The radius of the first ring of scattered coins, and the step between rings.
  static constexpr float kCoinRingStep = 0.5f;
  // How far a scattered coin keeps from a wall.
  static constexpr float kCoinWallClearance = 0.2f;

  static void DropSomething(glm::vec2 position, const GameConfig::LootTable& lootTable);
  static void DropSomething(const Entities::Props::Box& box);
  static void DropSomething(const Entities::Enemies::AEnemy& enemy);
  static void DropCoins(glm::vec2 position, std::int32_t coins);
  // A coin amount in min … max − 1 skewed towards min, raised by the coin-drop upgrade's bonus.
  [[nodiscard]] static std::int32_t GetRandomCoins(std::int32_t min, std::int32_t max);
  // A heart template drawn by the heart-drop upgrade's weights; none when every weight is 0.
  [[nodiscard]] static Engine::AssetRef<Engine::Template> GetRandomHeart();

 private:
  static void Place(const Engine::AssetRef<Engine::Template>& pickup, glm::vec2 position);
  [[nodiscard]] static glm::vec2 HeldByWalls(glm::vec2 from, glm::vec2 to);
};

}  // namespace Game::Helpers
