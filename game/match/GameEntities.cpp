#include "game/match/GameEntities.h"

#include "engine/core/GameObject.h"
#include "game/entities/Player.h"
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
  if (singleton_ == this) singleton_.reset();
}

void GameEntities::FileUnder(Engine::GameObject* container, Engine::GameObject& entity) {
  if (container) entity.transform().SetParent(&container->transform(), true);
}

void GameEntities::Add(Entities::Player& player) {
  FileUnder(players(), player.gameObject());
}
void GameEntities::Add(Misc::Effect& effect) {
  FileUnder(effects(), effect.gameObject());
}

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
