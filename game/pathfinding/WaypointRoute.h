#pragma once
// Game::Pathfinding::WaypointRoute: a way to a goal for something steered like a player's stick (the demo's
// pilot, scripted runs): along the waypoints from the one nearest to it to the one nearest to the goal, then
// straight to the goal. Heading answers the unit direction to push (none once at the goal).
#include <glm/vec2.hpp>
#include <optional>

#include "game/pathfinding/Path.h"

namespace Game::Pathfinding {

class NavNode;

class WaypointRoute {
 public:
  // Plans from `here` to `goal`; with no way between their waypoints nothing is planned.
  void Plan(glm::vec2 here, glm::vec2 goal);
  void Reset() { path_.reset(); }
  [[nodiscard]] bool planned() const { return path_.has_value(); }
  [[nodiscard]] glm::vec2 goal() const { return goal_; }
  // Passes the waypoints reached on the way; answers where to go next.
  glm::vec2 Heading(glm::vec2 here);

  [[nodiscard]] static const NavNode* NearestNode(glm::vec2 position);

 private:
  void SkipWaypointBehind(glm::vec2 here);

  std::optional<Path> path_;
  glm::vec2 goal_{0.0f, 0.0f};
};

}  // namespace Game::Pathfinding
