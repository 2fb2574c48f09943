#pragma once
// Game::MatchDemo: the unattended demo of a match ("--demo"); it does nothing in a normal run. It pilots
// the local fighter through the real input layer, as a player's keys would (the engine's scripted axes
// "Horizontal"/"Vertical" push the movement stick, "Horizontal2Android"/"Vertical2Android" the shoot
// stick). It plays as a player would, re-planning twice a second: with coins in hand it goes to bank them at
// the nearest chest, else to a pickup lying near, else to the nearest rival in range, else it roams to a
// neighbouring waypoint, always along the waypoints from the one nearest to it; it fires at the nearest rival
// in range. It counts fighters spawned, kills, bugs killed, deaths, the coins it banked and the coins bots
// lost at chests, measures the bots (DemoFigures), presses retry on the result screen until m_matches
// matches were played, then ends the run and prints one summary line. A run given a length of its own
// (--frames, or --demo-match-seconds, which gives up each match after that long) plays match after match
// until that length ends, then prints the line. The line holds the deterministic counts and the match's
// state hash (MatchStateHash) first, then the measured CPU time per frame, which varies: the game thread's
// (median and 99th percentile, to half a percent: a CostHistogram, whose memory does not grow with the
// run) and the whole process's (its average: it also counts the software rasterizer's worker threads of a
// headless run, whose bookkeeping arrives in bursts far larger than a frame, so only the average over the
// run means something). With --memory-every N it prints the resident
// memory and the heap in use every N frames, so a long run shows whether memory stays flat.
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/match/CostHistogram.h"
#include "game/match/DemoFigures.h"
#include "game/pathfinding/WaypointRoute.h"

namespace Game::Entities {
class Player;
}

namespace Game {

class AGameSceneManager;

class MatchDemo : public Engine::Behaviour {
 public:
  Engine::Ref<AGameSceneManager> m_sceneManager;
  std::int32_t m_matches = 2;
  float m_aimRange = 7.0f;

  static void Describe(Engine::TypeBuilder<MatchDemo>& type);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  static constexpr std::int64_t kReplanFrames = 30;
  static constexpr std::int32_t kCoinsToBank = 3;
  static constexpr float kPickupRange = 8.0f;

  // Whether the run goes on past m_matches: it was given a length of its own.
  [[nodiscard]] static bool PlaysOn();
  void SampleMemory();
  void Pilot();
  [[nodiscard]] const Entities::Player* NearestRival(const Entities::Player& player, float range) const;
  void PlanRoute(const Entities::Player& player, const Entities::Player* rival);
  [[nodiscard]] std::optional<glm::vec2> NearestPickup(glm::vec2 here) const;
  // The nearest bug within `range`, as a player shoots what bites it.
  [[nodiscard]] static std::optional<glm::vec2> NearestBug(glm::vec2 here, float range);
  void Finish();
  void PrintSummary();
  [[nodiscard]] double ProcessCpuPerFrame() const;

  std::vector<Engine::Subscription> subscriptions_;
  Pathfinding::WaypointRoute route_;
  CostHistogram frameCosts_;
  double lastCpu_ = -1.0;
  double firstProcessCpu_ = -1.0, lastProcessCpu_ = -1.0;
  double matchStart_ = 0.0;
  std::int64_t frames_ = 0;
  std::int32_t spawned_ = 0, kills_ = 0, bugsKilled_ = 0, deaths_ = 0, coinsBanked_ = 0, matchesPlayed_ = 0;
  std::int32_t botCoinsLostAtChests_ = 0;
  std::optional<DemoFigures> figures_;
  bool printed_ = false;
  bool retryAsked_ = false;
};

}  // namespace Game
