/*
 * Checks the entity registry, the follow camera and the current arena on objects built by hand on
 * the fighter fixture, without loading a match scene. The tests call methods such as Start and
 * LateUpdate themselves. Where an object is destroyed or removes itself, World::EndFrame is run
 * before the result is read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/match/AMap.h"
#include "game/match/ArenaA.h"
#include "game/match/GameCamera.h"
#include "game/match/GameEntities.h"
#include "tests/game/entities/FighterTestSupport.h"

namespace {

using Game::GameEntities;

class RegistryAndCameraTest : public FighterTest::FighterFixture {};

TEST_F(RegistryAndCameraTest, ASecondRegistryRemovesItselfAndTheFirstStays) {
  GameEntities* first = GameEntities::singleton();
  ASSERT_NE(first, nullptr);
  auto* second = Engine::GameObject::Create("SecondRegistry")->AddComponent<GameEntities>();
  // The Ref is taken while the object exists and turns false once it is gone; the raw pointer
  // could not be asked afterwards.
  Engine::Ref<Engine::GameObject> secondObject = &second->gameObject();
  Engine::World::Get().EndFrame();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(GameEntities::singleton(), first);
}

TEST_F(RegistryAndCameraTest, RegisteredEntitiesKeepTheirWorldPosition) {
  Game::Entities::Player& player = MakeFighter({3.0f, -1.5f});
  GameEntities::Add(player);
  // Adding a fighter moves it under the players' container, so its local position has to be
  // adapted to keep the world position.
  EXPECT_EQ(player.transform().parent(), &GameEntities::players()->transform());
  EXPECT_EQ(player.transform().position(), glm::vec2(3.0f, -1.5f));
}

TEST_F(RegistryAndCameraTest, SettingTheTargetResetsTheViewAndTheCameraStandsOnTheAnchor) {
  auto* cameraObject = Engine::GameObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  auto* follow = cameraObject->AddComponent<Game::GameCamera>();
  follow->m_camera = camera;
  // A size set beforehand gives setTarget something to reset.
  follow->setOrthographicSize(11.0f);
  Game::Entities::Player& player = MakeFighter({2.0f, 5.0f});
  auto* anchor = Engine::GameObject::Create("Anchor", &player.transform());
  // The anchor is a child of the fighter at (2, 5), so half a unit up puts it at (2, 5.5) in the
  // world.
  anchor->transform().setLocalPosition({0.0f, 0.5f});
  player.m_cameraTarget = anchor;
  follow->setTarget(&player);
  EXPECT_FLOAT_EQ(follow->orthographicSize(), config().game.cameraDistanceBase);
  follow->LateUpdate();
  EXPECT_EQ(cameraObject->transform().position(), glm::vec2(2.0f, 5.5f));
  // A destroyed target stops the follow where it was.
  Engine::Destroy(&player.gameObject());
  Engine::World::Get().EndFrame();
  follow->LateUpdate();
  EXPECT_EQ(follow->target(), nullptr);
  EXPECT_EQ(cameraObject->transform().position(), glm::vec2(2.0f, 5.5f));
}

TEST_F(RegistryAndCameraTest, AnArenaIsCurrentFromItsFirstFrameToItsDestruction) {
  auto* arena = Engine::GameObject::Create("Arena")->AddComponent<Game::ArenaA>();
  arena->Start();  // nobody listens: nothing is raised and nothing fails
  EXPECT_EQ(Game::AMap::current(), arena);
  Game::AMap* announced = nullptr;
  auto token = Game::AMap::onMapLoaded.Subscribe([&](Game::AMap* map) { announced = map; });
  // announced is still null here, so the check below shows that this call raised the event.
  arena->SetMapReady();
  EXPECT_EQ(announced, arena);
  Engine::Destroy(&arena->gameObject());
  Engine::World::Get().EndFrame();
  EXPECT_EQ(Game::AMap::current(), nullptr);
}

}  // namespace
