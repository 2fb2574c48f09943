#pragma once
// Game::DemoFigures: what the demo measures of the bots, to tell whether they are fun to play against.
// Per bot level: shots fired, shots fired at a fighter (the bot's target was one) and shots that hit a
// fighter. Kills by bots, of each other and of the local
// fighter. The longest time an active, living bot stood still, and the share of frames in which two or
// more active, living bots stood within one unit of each other (clumping). Per power-up kind: the pickups
// that lay in the arena, and those the local fighter and the bots took. Everything counted is
// simulation state, so a seeded demo measures the same figures on any machine.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "engine/core/Event.h"
#include "game/types/Identifiers.h"

namespace Game {

class AGameSceneManager;

class DemoFigures {
 public:
  static constexpr std::size_t kLevels = 5;
  static constexpr float kClumpDistance = 1.0f;
  static constexpr auto kPowerUpKinds = static_cast<std::size_t>(Types::EnumCount<Types::PowerUpId>());

  DemoFigures();

  // Once per frame of a running match.
  void Sample(const AGameSceneManager& match);
  // One line of figures, after "demo stats: ".
  void Print(std::ostream& out) const;

 private:
  std::vector<Engine::Subscription> subscriptions_;
  std::array<std::int64_t, kLevels> shots_{}, shotsAtFighters_{}, hits_{};
  std::int32_t botKillsOfBots_ = 0, botKillsOfLocal_ = 0;
  float longestStill_ = 0.0f;
  std::int64_t frames_ = 0, clumpedFrames_ = 0;
  std::array<std::int32_t, kPowerUpKinds> powerUpsPlaced_{}, powerUpsTakenByLocal_{}, powerUpsTakenByBots_{};
};

}  // namespace Game
