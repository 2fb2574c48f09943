#pragma once
// Bench::InvincibleMatch: the real "Normal" match for the whole-match benchmarks, headless, each frame run
// by the application as in a game (fixed steps with physics and contacts, behaviours and routines,
// animation, drawing). The scene's spawners and their bugs are removed, so the benchmark alone sets the
// bugs (bugs()); every fighter is kept invincible, so nobody leaves and the load the benchmark set holds.
// A benchmark adds its own upkeep after each frame by overriding AfterFrame.
#include <spdlog/spdlog.h>
#include <cstddef>
#include <ctime>
#include <string>

#include "bench/ArenaBugs.h"
#include "engine/app/Application.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/match/AGameSceneManager.h"
#include "tests/game/match/HeadlessNormalScene.h"

namespace Bench {

constexpr float kInvincibleForever = 1.0e9f;

// CPU seconds the calling thread has used: the game thread's cost, whatever other processes do meanwhile.
inline double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class InvincibleMatch {
 public:
  // `arenaScene` names the arena to play in; empty: the stored one (ArenaA).
  explicit InvincibleMatch(const std::string& folderPrefix, const std::string& arenaScene = {})
      : scene_(folderPrefix, {}), application_(scene_.application()), bugs_(11) {
    spdlog::set_level(spdlog::level::err);
    if (!arenaScene.empty()) {
      Game::GameManager::LaunchOptions launch = Game::GameManager::launch();
      launch.arenaScene = arenaScene;
      Game::GameManager::SetLaunchOptions(launch);
    }
    match_ = scene_.StartMatch();
    ok_ = match_ != nullptr;
    if (ok_) ArenaBugs::RemoveSpawnersAndBugs();
  }
  virtual ~InvincibleMatch() = default;
  InvincibleMatch(const InvincibleMatch&) = delete;
  InvincibleMatch& operator=(const InvincibleMatch&) = delete;

  [[nodiscard]] bool ok() const { return ok_; }
  [[nodiscard]] std::size_t fighters() const { return match_->players().size(); }

  // Starts `count` more bots (each joins after its spawn delay).
  void SpawnBots(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) match_->StartRoutine(match_->SpawnBot(true));
  }

  // One application frame, then every fighter invincible again and the benchmark's upkeep.
  void Frame() {
    ok_ = application_.Step() && ok_;
    for (Game::Entities::Player* player : match_->players())
      if (!player->isInvincible()) player->SetInvincible(kInvincibleForever);
    AfterFrame();
  }

  // Game-thread CPU seconds of `frames` frames.
  double Measure(int frames) {
    const double start = ThreadCpuSeconds();
    for (int i = 0; i < frames; ++i) Frame();
    return ThreadCpuSeconds() - start;
  }

 protected:
  virtual void AfterFrame() {}

  [[nodiscard]] Engine::Application& application() { return application_; }
  [[nodiscard]] Game::AGameSceneManager& match() const { return *match_; }
  [[nodiscard]] ArenaBugs& bugs() { return bugs_; }
  void setOk(bool ok) { ok_ = ok; }

 private:
  MatchTest::HeadlessNormalScene scene_;
  Engine::Application& application_;
  Game::AGameSceneManager* match_ = nullptr;
  bool ok_ = false;
  ArenaBugs bugs_;
};

}  // namespace Bench
