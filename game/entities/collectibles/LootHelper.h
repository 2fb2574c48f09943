#pragma once
// Game::Helpers::LootHelper: drops pickups in the arena. Stand-in until the pickups exist: DropCoins places
// one catalogue coin template (the first, worth one coin) per coin, scattered within half a unit of the
// point, under the registry's collectibles container; the loot tables come with the pickups.
#include <cstdint>
#include <glm/vec2.hpp>

namespace Game::Helpers {

class LootHelper {
 public:
  static void DropCoins(glm::vec2 position, std::int32_t amount);
};

}  // namespace Game::Helpers
