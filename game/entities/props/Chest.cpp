#include "game/entities/props/Chest.h"

#include <glm/geometric.hpp>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/entities/Player.h"
#include "game/types/MathHelper.h"

namespace Game::Entities {

ENGINE_REGISTER_TYPE(Chest, Engine::Behaviour);

void Chest::Describe(Engine::TypeBuilder<Chest>& type) {
  type.field("m_capacity", &Chest::m_capacity).field("m_radius", &Chest::m_radius);
}

void Chest::Awake() {
  renderer_ = GetComponent<Engine::SpriteRenderer>();
  if (!renderer_) renderer_ = gameObject().AddComponent<Engine::SpriteRenderer>();
  ShowState();
}

void Chest::FixedUpdate() {
  Player* fighter = Player::localPlayer();
  if (isFull() || !fighter || fighter->isDead() || fighter->coins() <= 0) return;
  if (glm::distance(fighter->position(), transform().position()) > m_radius) return;
  fighter->setCoins(fighter->coins() - 1);
  fighter->setSavedCoins(Helpers::MathHelper::SaturatingAdd(fighter->savedCoins(), 1));
  coins_ += 1;  // below the capacity, checked above
  if (!isFull()) return;
  ShowState();
  onChestFull.Raise(this);
}

void Chest::ResetChest() {
  coins_ = 0;
  ShowState();
}

void Chest::ShowState() {
  if (!renderer_) return;
  renderer_->setSprite(Engine::AssetDatabase::Get().Load<Engine::Sprite>(
      isFull() ? "sprites/arena/chest/full.svg" : "sprites/arena/chest/closed.svg"));
}

}  // namespace Game::Entities
