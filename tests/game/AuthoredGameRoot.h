#pragma once
// Builds the game root (GameManager) with the authored configuration and catalogue, and the match's entity
// registry with its containers, for tests and benchmarks that run game objects without the start scene. Free
// of test-framework headers so benchmarks can use it.
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/GameAssets.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/RecordAsset.h"
#include "game/match/GameEntities.h"

namespace GameTest {

inline Game::GameManager& MakeAuthoredGameRoot() {
  Engine::World& world = Engine::World::Get();
  Engine::GameObject* root = world.NewObject("GameManager", *world.activeScene(), nullptr, false);
  auto* manager = root->AddComponent<Game::GameManager>();
  manager->m_gameConfig.path = "config/GameConfig.json";
  manager->m_gameConfig.asset =
      Engine::AssetDatabase::Get().Load<Game::RecordAsset<Game::GameConfig>>(manager->m_gameConfig.path);
  manager->m_gameAssets.path = "catalogue/GameAssets.json";
  manager->m_gameAssets.asset =
      Engine::AssetDatabase::Get().Load<Game::RecordAsset<Game::GameAssets>>(manager->m_gameAssets.path);
  world.Construct({root});
  return *manager;
}

inline Game::GameEntities& MakeRegistry() {
  auto* containers = Engine::GameObject::Create("Containers");
  Engine::World& world = Engine::World::Get();
  Engine::GameObject* object = world.NewObject("GameEntities", *world.activeScene(), nullptr, false);
  auto* registry = object->AddComponent<Game::GameEntities>();
  registry->m_players = Engine::GameObject::Create("Players", &containers->transform());
  registry->m_collectibles = Engine::GameObject::Create("Collectibles", &containers->transform());
  registry->m_enemies = Engine::GameObject::Create("Enemies", &containers->transform());
  registry->m_bullets = Engine::GameObject::Create("Bullets", &containers->transform());
  registry->m_effects = Engine::GameObject::Create("Effects", &containers->transform());
  world.Construct({object});
  return *registry;
}

}  // namespace GameTest
