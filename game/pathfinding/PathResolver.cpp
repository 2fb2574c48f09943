/*
 * Runs A* over a NavGraph from the route's end back to its start. FindPath seeds the heap with the
 * end node, then PopBest picks a candidate, Relax offers its neighbours a cost, and Push queues
 * each new or improved one. Once the start is popped, Route reads the answer off the parent chain.
 * Records live in records_ by node number, and a search stamp tells this search's entries from
 * older ones.
 */
#include "game/pathfinding/PathResolver.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Game::Pathfinding {

namespace {
// Heap order: the lowest cost on top, then the earliest candidate.
bool Later(float aCost, std::uint32_t aOrder, float bCost, std::uint32_t bOrder) {
  // The standard heap keeps its greatest element on top, so the comparison is turned round: cost 5
  // counts as later than cost 3 and sinks below it.
  if (aCost != bCost) return aCost > bCost;
  return aOrder > bOrder;
}
}  // namespace

PathResolver::Record& PathResolver::RecordOf(std::int32_t node) {
  Record& record = records_[static_cast<std::size_t>(node)];
  // Resets a stale record on its first touch in a search, which spares FindPath from clearing the
  // records of the whole graph each time.
  if (record.search != search_) record = Record{search_};
  return record;
}

void PathResolver::Push(std::int32_t node) {
  const Record& record = records_[static_cast<std::size_t>(node)];
  heap_.push_back({record.fCost, record.order, node});
  std::push_heap(heap_.begin(), heap_.end(), [](const Candidate& a, const Candidate& b) {
    return Later(a.fCost, a.order, b.fCost, b.order);
  });
}

std::int32_t PathResolver::PopBest() {
  while (!heap_.empty()) {
    std::pop_heap(heap_.begin(), heap_.end(), [](const Candidate& a, const Candidate& b) {
      return Later(a.fCost, a.order, b.fCost, b.order);
    });
    const Candidate top = heap_.back();
    heap_.pop_back();
    const Record& record = records_[static_cast<std::size_t>(top.node)];
    // A lowered cost pushes the node again; the entries it left behind carry the old, higher cost.
    if (record.state == State::Open && record.fCost == top.fCost) return top.node;
  }
  return -1;
}

void PathResolver::Relax(std::int32_t from, const NavGraph::Link& link, glm::vec2 goal) {
  const float gCost = records_[static_cast<std::size_t>(from)].gCost + link.cost;
  Record& next = RecordOf(link.node);
  if (next.state == State::Closed) return;
  if (next.state == State::Open) {
    // Only a strictly lower cost replaces the parent, so of two equally long ways the first found
    // stays.
    if (!(gCost < next.gCost)) return;
    next.gCost = gCost;
    next.parent = from;
    next.fCost = next.hCost + gCost;
    Push(link.node);
    return;
  }
  next.state = State::Open;
  next.parent = from;
  next.order = nextOrder_++;
  next.gCost = gCost;
  next.hCost = glm::distance(graph_->position(link.node), goal);
  next.fCost = gCost + next.hCost;
  Push(link.node);
}

std::vector<std::int32_t> PathResolver::Route(std::int32_t found) const {
  std::vector<std::int32_t> route;
  // The root's parent of -1 ends the walk.
  for (std::int32_t node = found; node >= 0; node = records_[static_cast<std::size_t>(node)].parent)
    route.push_back(node);
  return route;
}

std::optional<std::vector<std::int32_t>> PathResolver::FindPath(std::int32_t start, std::int32_t end) {
  expanded_ = 0;
  if (!graph_->Contains(start) || !graph_->Contains(end)) return std::nullopt;
  records_.resize(static_cast<std::size_t>(graph_->size()));
  heap_.clear();
  if (++search_ == 0) {  // the stamp wrapped: old records could pass for this search's
    std::fill(records_.begin(), records_.end(), Record{});
    search_ = 1;
  }
  nextOrder_ = 0;

  // Searching from the end means the parent chain of the start's record walks forwards to the end.
  const glm::vec2 goal = graph_->position(start);
  // The root keeps zero costs, its estimate left out: it is the only candidate when popped, so its
  // cost cannot affect the choice.
  Record& root = RecordOf(end);
  root.state = State::Open;
  root.order = nextOrder_++;
  Push(end);

  for (std::int32_t current = PopBest(); current >= 0; current = PopBest()) {
    // Closed before its links are relaxed, so a link leading back to it changes nothing.
    records_[static_cast<std::size_t>(current)].state = State::Closed;
    ++expanded_;
    // Tested when popped rather than when first seen, since a cheaper way may still turn up while
    // the start is only a candidate.
    if (current == start) return Route(current);
    for (const NavGraph::Link& link : graph_->links(current)) Relax(current, link, goal);
  }
  return std::nullopt;
}

}  // namespace Game::Pathfinding
