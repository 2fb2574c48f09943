/*
 * Steers towards a goal along a planned path. Plan stores the goal and the path between the
 * nearest nodes; Heading then uses that path up as waypoints are reached. With the path finished
 * or absent, Heading goes straight for goal_.
 */
#include "game/pathfinding/WaypointRoute.h"

#include <glm/geometric.hpp>

#include "game/pathfinding/Nav.h"
#include "game/pathfinding/NavNode.h"

namespace Game::Pathfinding {

void WaypointRoute::Plan(glm::vec2 here, glm::vec2 goal) {
  goal_ = goal;
  path_ = Nav::FindPath(NearestNode(here), NearestNode(goal));
  SkipWaypointBehind(here);
}

// Half-way between two waypoints the nearest one may lie behind: turning back to it at every re-plan would
// leave the fighter pacing between the two.
void WaypointRoute::SkipWaypointBehind(glm::vec2 here) {
  if (!path_ || path_->nodes().size() < 2) return;
  const auto& nodes = path_->nodes();
  const NavNode* first = nodes.back().get();
  const NavNode* second = nodes[nodes.size() - 2].get();
  if (!first || !second) return;
  // With the waypoints 4 apart, a walker 3 from the second skips the first, while one 5 away still
  // goes to it.
  if (glm::distance(here, second->position()) < glm::distance(first->position(), second->position()))
    path_->GetNext();
}

glm::vec2 WaypointRoute::Heading(glm::vec2 here) {
  while (path_ && !path_->isCompleted()) {
    const NavNode* next = path_->current();
    // A waypoint counts as reached within half its radius; a null one is passed in the same way.
    if (next && glm::distance(here, next->position()) > next->radius() * 0.5f) {
      return glm::normalize(next->position() - here);
    }
    path_->GetNext();
  }
  const glm::vec2 way = goal_ - here;
  // Stopping within 0.3 of the goal also keeps a zero vector out of normalize.
  return glm::length(way) > 0.3f ? glm::normalize(way) : glm::vec2(0.0f);
}

const NavNode* WaypointRoute::NearestNode(glm::vec2 position) {
  const NavNode* nearest = nullptr;
  float best = 0.0f;
  for (const auto& entry : Nav::nodes()) {
    const NavNode* node = entry.get();
    if (!node) continue;
    const float distance = glm::distance(position, node->position());
    // On equal distances the earlier node stays.
    if (nearest && distance >= best) continue;
    nearest = node;
    best = distance;
  }
  return nearest;
}

}  // namespace Game::Pathfinding
