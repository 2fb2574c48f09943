#pragma once
// Shared fixture for the match and input scene tests: the real "Normal" scene opened after the start
// scene, headless at 1280×720 (canvas scale 1), seeded, with an input script written per test. Files
// given to Start (preferences, key bindings) are placed in a private data folder before the game starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/match/AGameSceneManager.h"

namespace MatchTest {

class NormalSceneFixture : public ::testing::Test {
 protected:
  void Start(const std::string& script = R"({"events": []})", const std::map<std::string, std::string>& files = {}) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    data_ = std::filesystem::temp_directory_path() / ("quillmoor-normal-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data_);
    Engine::DataFolder::SetPersistentRoot(data_);
    std::ofstream(data_ / "script.json") << script;
    for (const auto& [name, contents] : files) std::ofstream(data_ / name, std::ios::binary) << contents;
    Game::GameManager::LaunchOptions launch;
    launch.sceneAfterStart = "Normal";
    Game::GameManager::SetLaunchOptions(launch);
    Engine::AppOptions options;
    options.headless = true;
    options.seed = 11;
    options.scriptPath = (data_ / "script.json").string();
    application_ = std::make_unique<Engine::Application>(options);
    application_->AddModule<Engine::InputModule>();
    application_->AddModule<Engine::PhysicsModule>();
    application_->AddModule<Engine::AudioModule>();
    application_->AddModule<Engine::RenderModule>();
    application_->AddModule<Engine::UI::UiModule>();
    ASSERT_TRUE(application_->Startup());
    RunTo(20);
    match_ = Game::AGameSceneManager::current();
    ASSERT_NE(match_, nullptr);
    ASSERT_NE(match_->localPlayer(), nullptr);
  }
  void TearDown() override {
    if (application_) application_->Shutdown();
    application_.reset();
    Game::GameManager::SetLaunchOptions({});
    std::filesystem::remove_all(data_);
  }
  void RunTo(std::int64_t frame) {
    while (Engine::Time::frameCount() < frame) ASSERT_TRUE(application_->Step());
  }
  void RunSeconds(float seconds) { RunTo(Engine::Time::frameCount() + static_cast<std::int64_t>(seconds * 60.0f) + 2); }
  [[nodiscard]] std::size_t Bots() const {
    std::size_t count = 0;
    for (const Game::Entities::Player* player : match_->players()) count += player->isBot() ? 1 : 0;
    return count;
  }

  std::filesystem::path data_;
  std::unique_ptr<Engine::Application> application_;
  Game::AGameSceneManager* match_ = nullptr;
};

}  // namespace MatchTest
