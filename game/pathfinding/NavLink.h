#pragma once
// Game::Pathfinding::NavLink: a one-way link of a waypoint to a neighbour, with the straight-line distance
// between the two when the link was built.
#include "engine/core/Ref.h"

namespace Game::Pathfinding {

class NavNode;

struct NavLink {
  Engine::Ref<NavNode> node;
  float cost = 0.0f;
};

}  // namespace Game::Pathfinding
