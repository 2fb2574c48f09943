/*
 * Turns the scene's linked waypoints into a numbered graph and translates between the two. Load
 * numbers the active nodes first, then follows their links and numbers further nodes as it meets
 * them. FindPath maps both ends to numbers, lets PathResolver search the graph and maps the route
 * back to nodes.
 */
#include "game/pathfinding/Nav.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/pathfinding/NavNode.h"
#include "game/pathfinding/PathResolver.h"

namespace Game::Pathfinding {

bool Nav::debugNodes = false;

Nav::Loaded& Nav::State() {
  static Loaded state;
  return state;
}

std::int32_t Nav::NumberOf(Loaded& state, NavNode& node) {
  const auto found = state.numbers.find(&node);
  if (found != state.numbers.end()) return found->second;
  const std::int32_t number = state.graph.AddNode(node.position(), node.radius());
  state.numbers.emplace(&node, number);
  // Must grow in step with the graph, so that a node's number is also its index here; FindPath
  // turns routes back into nodes by it.
  state.graphNodes.emplace_back(&node);
  return number;
}

void Nav::Load() {
  // Old numbers would point into the wrong graph, so a reload starts from nothing.
  UnLoad();
  Loaded& state = State();
  for (NavNode* node : Engine::FindObjectsOfType<NavNode>()) {
    state.nodes.emplace_back(node);
    NumberOf(state, *node);
  }
  // graphNodes grows while it is walked: nodes reached only through links join at the end.
  for (std::size_t i = 0; i < state.graphNodes.size(); ++i) {
    // Held as a plain pointer because NumberOf may enlarge graphNodes below and move its elements.
    NavNode* node = state.graphNodes[i].get();
    const auto from = static_cast<std::int32_t>(i);
    for (const NavLink& link : node->links())
      if (NavNode* target = link.node.get()) state.graph.AddLink(from, NumberOf(state, *target), link.cost);
  }
}

void Nav::UnLoad() {
  State() = Loaded{};
}

NavNode* Nav::GetRandomNode() {
  const auto& all = State().nodes;
  if (all.empty()) return nullptr;
  return all[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(all.size())))].get();
}

std::optional<Path> Nav::FindPath(const NavNode* start, const NavNode* end) {
  Loaded& state = State();
  const auto from = state.numbers.find(start);
  const auto to = state.numbers.find(end);
  // A null or unloaded end has no number and gives no path.
  if (from == state.numbers.end() || to == state.numbers.end()) return std::nullopt;
  PathResolver resolver(state.graph);
  const auto route = resolver.FindPath(from->second, to->second);
  if (!route) return std::nullopt;
  std::vector<Engine::Ref<NavNode>> nodes;
  nodes.reserve(route->size());
  for (const std::int32_t number : *route)
    nodes.push_back(state.graphNodes[static_cast<std::size_t>(number)]);
  return Path(nodes);
}

}  // namespace Game::Pathfinding
