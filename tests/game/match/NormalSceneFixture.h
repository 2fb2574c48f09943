#pragma once
// Shared fixture for the match and input scene tests: the headless Normal scene run to frame 20, where the
// match is set up and the local fighter is in, with an input script and data files written per test.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "game/entities/Player.h"
#include "game/match/AGameSceneManager.h"
#include "tests/game/match/HeadlessNormalScene.h"

namespace MatchTest {

class NormalSceneFixture : public ::testing::Test {
 protected:
  void Start(const std::string& script = R"({"events": []})", std::map<std::string, std::string> files = {}) {
    files["script.json"] = script;
    scene_ = std::make_unique<HeadlessNormalScene>("quillmoor-normal-", files, "script.json");
    ASSERT_TRUE(scene_->application().Startup());
    RunTo(20);
    match_ = Game::AGameSceneManager::current();
    ASSERT_NE(match_, nullptr);
    ASSERT_NE(match_->localPlayer(), nullptr);
  }
  void TearDown() override {
    scene_.reset();
    match_ = nullptr;
  }
  void RunTo(std::int64_t frame) {
    while (Engine::Time::frameCount() < frame) ASSERT_TRUE(scene_->application().Step());
  }
  void RunSeconds(float seconds) {
    RunTo(Engine::Time::frameCount() + static_cast<std::int64_t>(seconds * 60.0f) + 2);
  }
  [[nodiscard]] std::size_t Bots() const {
    std::size_t count = 0;
    for (const Game::Entities::Player* player : match_->players()) count += player->isBot() ? 1 : 0;
    return count;
  }

  std::unique_ptr<HeadlessNormalScene> scene_;
  Game::AGameSceneManager* match_ = nullptr;
};

}  // namespace MatchTest
