#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <glm/geometric.hpp>
#include <map>
#include <memory>

#include "engine/app/Application.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderModule.h"
#include "game/entities/Player.h"
#include "game/match/AMap.h"
#include "game/pathfinding/Nav.h"
#include "game/pathfinding/NavNode.h"
#include "game/types/GeometryHelper.h"

namespace {

using Game::Entities::Player;

// The fighter sample as the executable runs it (headless, seeded, its input script), stepped frame by frame
// so the fighter can be looked at between the script's phases.
class FighterSampleSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    data_ =
        std::filesystem::temp_directory_path() / ("quillmoor-fighter-sample-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data_);
    Engine::AppOptions options;
    options.headless = true;
    options.seed = 7;
    options.startScene = "samples/FighterSample";
    options.scriptPath =
        Engine::AssetDatabase::Get().Resolve("scenes/samples/FighterSample.input.json").string();
    options.windowWidth = 320;
    options.windowHeight = 180;
    application_ = std::make_unique<Engine::Application>(options);
    Engine::DataFolder::SetPersistentRoot(data_);  // the application's engine context keeps it
    application_->AddModule<Engine::InputModule>();
    application_->AddModule<Engine::PhysicsModule>();
    application_->AddModule<Engine::AudioModule>();
    application_->AddModule<Engine::RenderModule>();
    ASSERT_TRUE(application_->Startup());
  }
  void TearDown() override {
    application_->Shutdown();
    application_.reset();
    std::filesystem::remove_all(data_);
  }
  // Runs until the frame counter reaches `frame` (the script's numbering).
  void RunTo(std::int64_t frame) {
    while (Engine::Time::frameCount() < frame) ASSERT_TRUE(application_->Step());
  }
  static const Game::Pathfinding::NavNode* NodeAt(glm::vec2 position) {
    for (const auto& node : Game::Pathfinding::Nav::nodes())
      if (node && glm::distance(node->position(), position) <= node->radius()) return node.get();
    return nullptr;
  }

  std::filesystem::path data_;
  std::unique_ptr<Engine::Application> application_;
};

TEST_F(FighterSampleSceneTest, TheFighterWalksTheFourWaysTakesDamageDiesAndRespawnsOnAWaypoint) {
  RunTo(60);
  Player* player = Player::localPlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->isInvincible());
  ASSERT_NE(Game::AMap::current(), nullptr);
  EXPECT_EQ(NodeAt(player->position()), Game::AMap::current()->tutorialSpawnNode.get());

  // The keyboard phases of the script: left, down, right, up; each moves the fighter its way and faces it.
  std::map<std::int64_t, glm::vec2> at;
  const std::pair<std::int64_t, Game::Types::Direction> phases[] = {{245, Game::Types::Direction::Left},
                                                                    {295, Game::Types::Direction::Down},
                                                                    {345, Game::Types::Direction::Right},
                                                                    {395, Game::Types::Direction::Up}};
  RunTo(199);
  EXPECT_FALSE(player->isInvincible());
  at[199] = player->position();
  std::int64_t previous = 199;
  for (const auto& [frame, facing] : phases) {
    RunTo(frame);
    EXPECT_EQ(player->moveDirection(), facing) << frame;
    EXPECT_LE(player->bodySpeed(), 3.6f);  // the force and drag cap the speed at about player.defaultSpeed
    at[frame] = player->position();
    const glm::vec2 step = at[frame] - at[previous];
    const glm::vec2 way = Game::Helpers::GeometryHelper::GetVectorForDirection(facing);
    EXPECT_GT(glm::dot(step, way), 0.3f) << frame;
    previous = frame;
  }

  RunTo(421);  // one integer hit of 10
  EXPECT_EQ(player->health(), player->maxHealth() - 10);
  RunTo(505);  // a second of physics-step hits of 0.75
  EXPECT_LT(player->health(), player->maxHealth() - 10 - 30);
  EXPECT_GT(player->health(), 0);
  RunTo(545);  // three scores of 100
  EXPECT_EQ(player->level(), 2);
  RunTo(575);
  EXPECT_TRUE(player->isDead());
  RunTo(665);
  EXPECT_TRUE(player->isAlive());
  EXPECT_EQ(player->level(), 0);
  EXPECT_TRUE(player->isInvincible());
  RunTo(880);
  // Standing still since the respawn: the fighter is on the waypoint it was put on.
  EXPECT_NE(NodeAt(player->position()), nullptr);
  EXPECT_EQ(player->health(), player->maxHealth());
}

}  // namespace
