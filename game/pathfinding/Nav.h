#pragma once
// Game::Pathfinding::Nav: the waypoints of the loaded arena and the route search over them. A documented
// engine-style singleton: it lives for the run, is used from the main thread only, and holds nothing
// between Load and the next Load or UnLoad but the graph of the arena.
//
// Load takes every active NavNode of the loaded scenes (in their scene order) into nodes(), and builds
// the search graph from their links; a linked node that is not active joins the graph, so searches
// follow the links exactly, but not nodes(), so nobody spawns on it. FindPath answers none for a node
// that was not loaded. Links are built when nodes wake, so Load must come after the arena scene has
// been constructed.
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/pathfinding/NavGraph.h"
#include "game/pathfinding/Path.h"

namespace Game::Pathfinding {

class NavNode;

class Nav {
 public:
  static void Load();
  static void UnLoad();
  [[nodiscard]] static const std::vector<Engine::Ref<NavNode>>& nodes() { return State().nodes; }
  // A uniformly drawn node of nodes(); none when there is none.
  [[nodiscard]] static NavNode* GetRandomNode();
  // A shortest route from `start` to `end`; none when `end` cannot be reached from `start`.
  [[nodiscard]] static std::optional<Path> FindPath(const NavNode* start, const NavNode* end);
  // The graph the searches run on (tools and debugging draw it).
  [[nodiscard]] static const NavGraph& graph() { return State().graph; }

  // Editor aid copied from the arena; no effect at run time.
  static bool debugNodes;

 private:
  struct Loaded {
    std::vector<Engine::Ref<NavNode>> nodes;
    NavGraph graph;
    std::vector<Engine::Ref<NavNode>> graphNodes;  // by graph number
    std::unordered_map<const NavNode*, std::int32_t> numbers;
  };
  static Loaded& State();
  static std::int32_t NumberOf(Loaded& state, NavNode& node);
};

}  // namespace Game::Pathfinding
