#pragma once
// Game::Entities::Components::Controllers::AimAssist: a gentle pull of a stick's aim towards a target
// the player is already roughly aiming at. Only stick aim is assisted (a finger on the on-screen stick or
// a controller's stick), never the mouse, which points exactly where the player wants.
//
// Rule, one and predictable: among the living rival fighters and bugs within the held weapon's range
// whose direction lies inside the strength's cone around the aim, the nearest one with a clear line of
// sight (no wall between) is the target; ties in distance go to the smaller angle. The aim turns towards
// it by the strength's pull (a fraction of the angle between them), so the result stays inside the cone
// and is always a unit vector. No target, a zero aim or strength Off gives the aim unchanged. It reads
// positions and walls only, never the clock, so a seeded match stays the same.
#include <functional>
#include <glm/vec2.hpp>
#include <span>

#include "game/core/PlayOptions.h"

namespace Game::Entities {
class Player;
}

namespace Game::Entities::Components::Controllers {

class AimAssist {
 public:
  using Strength = PlayOptions::AimAssistStrength;

  struct Tuning {
    float coneHalfAngleDegrees = 0.0f;
    float pull = 0.0f;  // 0 keeps the aim, 1 would point straight at the target
  };
  [[nodiscard]] static Tuning TuningFor(Strength strength);

  // Whether nothing blocks the straight line between two points.
  using LineOfSight = std::function<bool(glm::vec2 from, glm::vec2 to)>;

  // The rule on its own: `aim` a unit vector (or zero), `targets` the candidate positions.
  [[nodiscard]] static glm::vec2 Assisted(glm::vec2 origin, glm::vec2 aim, std::span<const glm::vec2> targets,
                                          float range, Strength strength, const LineOfSight& clear);
  // The rule applied to a fighter in its match: candidates from the fighter and enemy layers, walls
  // from the wall layer, the range of the held weapon.
  [[nodiscard]] static glm::vec2 ForFighter(const Player& shooter, glm::vec2 aim, Strength strength);

  static constexpr float kDefaultRange = 8.0f;  // a fighter without a weapon
};

}  // namespace Game::Entities::Components::Controllers
