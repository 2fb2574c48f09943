/*
 * Spawns coin pickups from the asset catalogue and credits their worth to the fighter who collects
 * them.
 */
#include "game/entities/collectibles/Coin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/match/GameEntities.h"
#include "game/presentation/PlayerSounds.h"
#include "game/types/MathHelper.h"

namespace Game::Entities::Collectibles {

ENGINE_REGISTER_TYPE(Coin, ACollectible);

void Coin::Describe(Engine::TypeBuilder<Coin>& type) {
  type.field("m_value", &Coin::m_value);
}

Coin* Coin::CreateCoin(Value value, glm::vec2 position) {
  if (!GameManager::isInitialized()) return nullptr;
  std::size_t index = 0;
  // The catalogue's coin templates must be ordered 1, 2, 5, 10, because the slot is chosen by
  // position: x5 takes slot 2, and a value matching no case stays at slot 0.
  if (value == Value::x2) index = 1;
  if (value == Value::x5) index = 2;
  if (value == Value::x10) index = 3;
  const auto& templates = GameManager::assets().collectiblesCoins;
  if (index >= templates.size() || !templates[index]) return nullptr;
  Engine::GameObject* container = GameEntities::collectibles();
  Engine::GameObject* object =
      Engine::Instantiate(templates[index], container ? &container->transform() : nullptr, position);
  return object->GetComponent<Coin>();
}

// A coin is accepted on every call, so this returns true unconditionally. An x5 coin with a
// multiplier of 2 adds 10, and the saturating addition stops the sum at its limit instead of
// wrapping.
bool Coin::GiveTo(Player& collector) {
  collector.setCoins(
      Helpers::MathHelper::SaturatingAdd(collector.coins(), value() * collector.pickupMultiplier()));
  return true;
}

void Coin::PlayCollectSound(Audio::PlayerSounds& sounds) const {
  sounds.PlayCoinSound();
}

}  // namespace Game::Entities::Collectibles
