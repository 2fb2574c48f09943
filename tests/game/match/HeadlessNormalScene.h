#pragma once
// The real "Normal" scene (or another match scene) opened after the start scene in a headless application
// (offscreen drawing, dummy audio, simulated clock at 1280×720, seed 11), with a private data folder that is
// removed at the end. Shared by the match and input scene tests and the match frame benchmark. Files given
// (preferences, key bindings, an input script named by `script`) are placed in the data folder before the
// game starts.
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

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
#include "game/pathfinding/Nav.h"
#include "game/pathfinding/NavNode.h"

namespace MatchTest {

class HeadlessNormalScene {
 public:
  HeadlessNormalScene(const std::string& folderPrefix, const std::map<std::string, std::string>& files,
                      const std::string& script = {}, const std::string& scene = "Normal") {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    data_ = std::filesystem::temp_directory_path() / (folderPrefix + std::to_string(::getpid()));
    std::filesystem::create_directories(data_);
    for (const auto& [name, contents] : files) std::ofstream(data_ / name, std::ios::binary) << contents;
    Game::GameManager::LaunchOptions launch;
    launch.sceneAfterStart = scene;
    Game::GameManager::SetLaunchOptions(launch);
    Engine::AppOptions options;
    options.headless = true;
    options.seed = 11;
    if (!script.empty()) options.scriptPath = (data_ / script).string();
    application_ = std::make_unique<Engine::Application>(options);
    Engine::DataFolder::SetPersistentRoot(data_);  // the application's engine context keeps it
    application_->AddModule<Engine::InputModule>();
    application_->AddModule<Engine::PhysicsModule>();
    application_->AddModule<Engine::AudioModule>();
    application_->AddModule<Engine::RenderModule>();
    application_->AddModule<Engine::UI::UiModule>();
  }
  HeadlessNormalScene(const HeadlessNormalScene&) = delete;
  HeadlessNormalScene& operator=(const HeadlessNormalScene&) = delete;
  ~HeadlessNormalScene() {
    application_->Shutdown();
    application_.reset();
    Game::GameManager::SetLaunchOptions({});
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
  }

  [[nodiscard]] Engine::Application& application() { return *application_; }

  // Starts the application and runs it until the match has its local fighter in an arena with
  // waypoints (within a couple of seconds); answers the match, or none.
  [[nodiscard]] Game::AGameSceneManager* StartMatch() {
    bool ok = application_->Startup();
    const auto ready = [] {
      const Game::AGameSceneManager* match = Game::AGameSceneManager::current();
      return match && match->localPlayer();
    };
    while (ok && !ready() && Engine::Time::frameCount() < 120) ok = application_->Step();
    if (!ok || !ready() || Game::Pathfinding::Nav::nodes().empty()) return nullptr;
    return Game::AGameSceneManager::current();
  }

 private:
  std::filesystem::path data_;
  std::unique_ptr<Engine::Application> application_;
};

}  // namespace MatchTest
