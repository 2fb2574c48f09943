#pragma once
// Game::Pathfinding::PathResolver: shortest routes on a NavGraph by link cost (A* with the straight-line
// distance as heuristic).
//
// The search runs backwards, from the route's end towards its start, along the links of the nodes it
// expands: FindPath(a, b) finds a route exactly when a chain of links leads from b to a, and the walker
// then travels that chain from a to b. Among candidates of equal estimated total cost, the one that
// became a candidate first is expanded first; a candidate's cost may drop later but its place in that
// order does not change, and expanded nodes are never reopened. So every query answers one well-defined
// route, ties included, whatever the graph's size (a heap keyed by cost and first-seen order gives
// the same picks as scanning a plain list in insertion order).
//
// One resolver serves any number of searches on its graph, one at a time; it keeps scratch records per
// node between searches only to avoid reallocating them. The graph must outlive the resolver and not
// change while a search runs.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/pathfinding/NavGraph.h"

namespace Game::Pathfinding {

class PathResolver {
 public:
  explicit PathResolver(const NavGraph& graph) : graph_(&graph) {}

  // The nodes of a shortest route from `start` to `end`, both included, `start` first; none when
  // `end` cannot lead back to `start` or either is not in the graph.
  [[nodiscard]] std::optional<std::vector<std::int32_t>> FindPath(std::int32_t start, std::int32_t end);
  // How many nodes the last search expanded (closed), the found one included.
  [[nodiscard]] std::size_t expandedCount() const { return expanded_; }

 private:
  enum class State : std::uint8_t { Unseen, Open, Closed };
  struct Record {
    std::uint32_t search = 0;  // the search that wrote this record; older ones read as Unseen
    State state = State::Unseen;
    std::int32_t parent = -1;
    std::uint32_t order = 0;  // when the node first became a candidate
    float gCost = 0.0f;
    float hCost = 0.0f;
    float fCost = 0.0f;
  };
  struct Candidate {
    float fCost;
    std::uint32_t order;
    std::int32_t node;
  };

  Record& RecordOf(std::int32_t node);
  void Push(std::int32_t node);
  [[nodiscard]] std::int32_t PopBest();
  void Relax(std::int32_t from, const NavGraph::Link& link, glm::vec2 goal);
  [[nodiscard]] std::vector<std::int32_t> Route(std::int32_t found) const;

  const NavGraph* graph_;
  std::vector<Record> records_;
  std::vector<Candidate> heap_;
  std::uint32_t search_ = 0;
  std::uint32_t nextOrder_ = 0;
  std::size_t expanded_ = 0;
};

}  // namespace Game::Pathfinding
