#pragma once
// Shared fixture for the fighter tests: a scene with the game root (authored configuration and catalogue,
// a temporary data folder), a registry with its containers, and a fighter built in code the way the
// template builds it (body, animation driver, overhead display), without drawing or a frame loop: tests
// call the frame step themselves with a chosen frame time. Templates (the pickups a death drops) load their
// sprites into an atlas nobody draws.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/TagsAndLayers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureAtlas.h"
#include "game/core/GameManager.h"
#include "game/core/RecordAsset.h"
#include "game/entities/Player.h"
#include "game/entities/collectibles/Coin.h"
#include "game/entities/components/PlayerAnimations.h"
#include "game/entities/components/PlayerUI.h"
#include "game/match/GameEntities.h"
#include "tests/game/AuthoredGameRoot.h"
#include "tests/support/EngineReset.h"

namespace FighterTest {

class FighterFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dataRoot_ = std::filesystem::temp_directory_path() /
                ("quillmoor-fighter-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dataRoot_);
    Engine::DataFolder::SetPersistentRoot(dataRoot_);
    Engine::TagsAndLayers::Load(Engine::AssetDatabase::Get().Resolve("project.json"));
    Engine::AssetDatabase::Get().RegisterLoader<Engine::Sprite>(
        [this](const std::filesystem::path& file) { return Engine::Sprite::Load(file, atlas_); });
    Engine::World& world = Engine::World::Get();
    world.setActiveScene(&world.CreateScene("FighterTest", -1));
    MakeRoot();
    GameTest::MakeRegistry();
  }
  void TearDown() override {
    TestSupport::ResetEngine();  // the objects go before their data folder
    std::filesystem::remove_all(dataRoot_);
  }

  // A fighter object as the template makes it, not yet spawned.
  Game::Entities::Player& MakeFighter(glm::vec2 position = {0.0f, 0.0f}) {
    auto* object = Engine::GameObject::Create("Fighter");
    object->transform().setPosition(position);
    object->setTag("Player");
    body_ = object->AddComponent<Engine::Rigidbody2D>();
    collider_ = object->AddComponent<Engine::CircleCollider2D>();
    animations_ = object->AddComponent<Game::Entities::Components::PlayerAnimations>();
    auto* overhead = Engine::GameObject::Create("UI", &object->transform());
    ui_ = overhead->AddComponent<Game::Entities::Components::PlayerUI>();
    auto* player = object->AddComponent<Game::Entities::Player>();
    player->UI = ui_;
    player->m_bodyCollider = collider_;
    return *player;
  }
  // Spawned as the match spawns the local fighter: default weapon, configured health.
  Game::Entities::Player& SpawnFighter(bool isSetup = true) {
    Game::Entities::Player& player = MakeFighter();
    player.Spawn(Game::Types::CharacterId::Cat, "Tester", {}, config().player.defaultMaxHealth, isSetup);
    return player;
  }
  // One frame of `seconds` for the fighter's own timers.
  static void Frame(Game::Entities::Player& player, float seconds) {
    Engine::Time::state().deltaTime = seconds;
    Engine::Time::state().time += seconds;
    player.Update();
  }
  static const Game::GameConfig& config() { return Game::GameManager::config(); }
  // Pickups under the registry's container, and the worth of the coins among them.
  [[nodiscard]] static std::size_t FloorPickups() {
    return Game::GameEntities::collectibles()->transform().childCount();
  }
  [[nodiscard]] static std::int32_t FloorCoinValue() {
    std::int32_t total = 0;
    for (const Engine::Transform* child : Game::GameEntities::collectibles()->transform().children())
      if (const auto* coin = child->gameObject().GetComponent<Game::Entities::Collectibles::Coin>())
        total += coin->value();
    return total;
  }

  Engine::Ref<Engine::Rigidbody2D> body_;
  Engine::Ref<Engine::CircleCollider2D> collider_;
  Engine::Ref<Game::Entities::Components::PlayerAnimations> animations_;
  Engine::Ref<Game::Entities::Components::PlayerUI> ui_;
  Engine::TextureAtlas atlas_;

 private:
  void MakeRoot() {
    GameTest::MakeAuthoredGameRoot();
    ASSERT_TRUE(Game::GameManager::isInitialized());
  }

  std::filesystem::path dataRoot_;
};

}  // namespace FighterTest
