/*
 * Stores waypoints and their one-way links in a vector, using each node's index as its number;
 * links are filtered on entry.
 */
#include "game/pathfinding/NavGraph.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Game::Pathfinding {

std::int32_t NavGraph::AddNode(glm::vec2 position, float radius) {
  nodes_.push_back({position, radius, {}});
  return size() - 1;
}

bool NavGraph::HasLink(std::int32_t from, std::int32_t to) const {
  const auto all = links(from);
  return std::any_of(all.begin(), all.end(), [to](const Link& link) { return link.node == to; });
}

bool NavGraph::AddLink(std::int32_t from, std::int32_t to) {
  // Checked before measuring, since position() throws for a number outside the graph.
  if (!Contains(from) || !Contains(to)) return false;
  return AddLink(from, to, glm::distance(position(from), position(to)));
}

bool NavGraph::AddLink(std::int32_t from, std::int32_t to, float cost) {
  // The range tests come first because HasLink reads the links of `from`. A repeated link is
  // refused even at another cost, so the first cost stays.
  if (!Contains(from) || !Contains(to) || from == to || HasLink(from, to)) return false;
  nodes_[Index(from)].links.push_back({to, cost});
  return true;
}

}  // namespace Game::Pathfinding
