#pragma once
// Game::Pathfinding::Path: a found route being walked, owned by its walker.
//
// nodes() holds the waypoints not yet left behind, the destination first and the current one last, so
// its size is the number of waypoints still ahead plus the current one. GetNext leaves the current node
// and answers the next; after it has answered the destination, the next call answers none and the path
// is completed (a completed path answers none again rather than failing).
#include <vector>

#include "engine/core/Ref.h"

namespace Game::Pathfinding {

class NavNode;

class Path {
 public:
  // `route` runs from the walker's node to the destination and is not empty.
  explicit Path(const std::vector<Engine::Ref<NavNode>>& route);

  [[nodiscard]] const std::vector<Engine::Ref<NavNode>>& nodes() const { return nodes_; }
  [[nodiscard]] NavNode* current() const { return nodes_.empty() ? nullptr : nodes_.back().get(); }
  [[nodiscard]] bool isCompleted() const { return nodes_.empty(); }
  NavNode* GetNext();

 private:
  std::vector<Engine::Ref<NavNode>> nodes_;
};

}  // namespace Game::Pathfinding
