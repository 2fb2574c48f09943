#include "game/entities/collectibles/LootHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "game/core/GameManager.h"
#include "game/match/GameEntities.h"

namespace Game::Helpers {

namespace {
constexpr float kScatterRadius = 0.5f;
}

void LootHelper::DropCoins(glm::vec2 position, std::int32_t amount) {
  if (amount <= 0 || !GameManager::isInitialized()) return;
  const auto& coins = GameManager::assets().collectiblesCoins;
  if (coins.empty() || !coins.front()) return;
  Engine::GameObject* container = GameEntities::collectibles();
  Engine::Transform* parent = container ? &container->transform() : nullptr;
  for (std::int32_t i = 0; i < amount; ++i)
    Engine::Instantiate(coins.front(), parent,
                        position + Engine::Random::insideUnitCircle() * kScatterRadius);
}

}  // namespace Game::Helpers
