#pragma once
// Builds the game root (GameManager) with the authored configuration and catalogue, for tests and benchmarks
// that run game objects without the start scene. Free of test-framework headers so benchmarks can use it.
#include "engine/core/AssetDatabase.h"
#include "engine/core/World.h"
#include "game/core/GameAssets.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/RecordAsset.h"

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

}  // namespace GameTest
