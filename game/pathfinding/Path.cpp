/*
 * Stores the route reversed, so that leaving a waypoint is a cheap pop_back and moves no other
 * entries.
 */
#include "game/pathfinding/Path.h"

#include "game/pathfinding/NavNode.h"

namespace Game::Pathfinding {

Path::Path(const std::vector<Engine::Ref<NavNode>>& route) : nodes_(route.rbegin(), route.rend()) {}

NavNode* Path::GetNext() {
  if (nodes_.empty()) return nullptr;
  nodes_.pop_back();
  return current();
}

}  // namespace Game::Pathfinding
