/*
 * Gives match entities a common home through static calls that go to one shared registry object.
 * Awake claims the singleton_ slot and OnDestroy frees it; the static methods in between look it
 * up on each call, so they also work, with empty results, when no registry exists. Pickups are
 * tracked twice, by parent container and in collectibleItems_, and the list holds references that
 * may go empty.
 */
#include "game/match/GameEntities.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/entities/Player.h"
#include "game/entities/collectibles/ACollectible.h"
#include "game/entities/enemies/AEnemy.h"
#include "game/presentation/Effect.h"

namespace Game {

ENGINE_REGISTER_TYPE(GameEntities, Engine::Behaviour);

void GameEntities::Describe(Engine::TypeBuilder<GameEntities>& type) {
  type.field("m_players", &GameEntities::m_players)
      .field("m_collectibles", &GameEntities::m_collectibles)
      .field("m_enemies", &GameEntities::m_enemies)
      .field("m_bullets", &GameEntities::m_bullets)
      .field("m_effects", &GameEntities::m_effects);
}

void GameEntities::Awake() {
  if (singleton_) {
    Engine::Destroy(&gameObject());
    return;
  }
  singleton_ = this;
}

void GameEntities::OnDestroy() {
  // The check matters for a rejected duplicate: its destruction must not clear the slot the first
  // registry still holds.
  if (singleton_ == this) singleton_.reset();
}

void GameEntities::FileUnder(Engine::GameObject* container, Engine::GameObject& entity) {
  if (container) entity.transform().SetParent(&container->transform(), true);
}

void GameEntities::Add(Entities::Player& player) {
  FileUnder(players(), player.gameObject());
}
void GameEntities::Add(Entities::Enemies::AEnemy& enemy) {
  FileUnder(enemies(), enemy.gameObject());
}
void GameEntities::Add(Misc::Effect& effect) {
  FileUnder(effects(), effect.gameObject());
}

// Listing does not depend on the container: with a registry whose pickup container is unset, the
// pickup keeps its parent but is still listed. Adding the same pickup twice would list it twice.
void GameEntities::Add(Entities::Collectibles::ACollectible& collectible) {
  FileUnder(collectibles(), collectible.gameObject());
  if (singleton_) singleton_->collectibleItems_.emplace_back(&collectible);
}

// Removes every entry for this pickup and, in the same pass, entries whose pickup is already gone.
// A pickup that was never listed is no error.
void GameEntities::Remove(Entities::Collectibles::ACollectible& collectible) {
  if (!singleton_) return;
  std::erase_if(singleton_->collectibleItems_,
                [&collectible](const auto& entry) { return !entry || entry.get() == &collectible; });
}

// Returns a fresh list, so a caller may loop over it while pickups are added or removed. The
// pointers are plain and do not notice a later destruction, so they should not be kept.
std::vector<Entities::Collectibles::ACollectible*> GameEntities::collectibleItems() {
  std::vector<Entities::Collectibles::ACollectible*> list;
  if (!singleton_) return list;
  for (const auto& entry : singleton_->collectibleItems_)
    if (entry) list.push_back(entry.get());
  return list;
}

// An unset template yields null. A missing container does not stop the effect: it is created
// without a parent.
Engine::GameObject* GameEntities::AddEffect(const Engine::AssetRef<Engine::Template>& effect,
                                            glm::vec2 position) {
  if (!effect) return nullptr;
  Engine::GameObject* container = effects();
  return Engine::Instantiate(effect, container ? &container->transform() : nullptr, position);
}

Engine::GameObject* GameEntities::players() {
  return singleton_ ? singleton_->m_players.get() : nullptr;
}
Engine::GameObject* GameEntities::collectibles() {
  return singleton_ ? singleton_->m_collectibles.get() : nullptr;
}
Engine::GameObject* GameEntities::enemies() {
  return singleton_ ? singleton_->m_enemies.get() : nullptr;
}
Engine::GameObject* GameEntities::bullets() {
  return singleton_ ? singleton_->m_bullets.get() : nullptr;
}
Engine::GameObject* GameEntities::effects() {
  return singleton_ ? singleton_->m_effects.get() : nullptr;
}

}  // namespace Game
