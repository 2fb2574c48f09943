#include "game/pathfinding/PathResolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <random>

namespace {

using Game::Pathfinding::NavGraph;
using Game::Pathfinding::PathResolver;
using Route = std::vector<std::int32_t>;

// The search exactly as the waypoint rules word it: plain open and closed lists in insertion order, the
// first record of lowest estimated cost expanded, a record's cost lowered only by a strictly cheaper route.
struct ReferenceResult {
  std::optional<Route> route;
  std::size_t closed = 0;
};
ReferenceResult ReferenceSearch(const NavGraph& graph, std::int32_t start, std::int32_t end) {
  struct Record {
    std::int32_t node;
    int parent;  // index into records
    float g, h, f;
  };
  std::vector<Record> records{{end, -1, 0.0f, 0.0f, 0.0f}};
  std::vector<int> open{0};
  std::vector<int> closed;
  const glm::vec2 goal = graph.position(start);
  const auto find = [&](const std::vector<int>& list, std::int32_t node) {
    return std::find_if(list.begin(), list.end(),
                        [&](int r) { return records[static_cast<size_t>(r)].node == node; });
  };
  while (!open.empty()) {
    auto best = open.begin();
    for (auto it = open.begin(); it != open.end(); ++it)
      if (records[static_cast<size_t>(*it)].f < records[static_cast<size_t>(*best)].f) best = it;
    const int current = *best;
    closed.push_back(current);
    open.erase(best);
    const Record here = records[static_cast<size_t>(current)];
    if (here.node == start) {
      Route route;
      for (int r = current; r >= 0; r = records[static_cast<size_t>(r)].parent)
        route.push_back(records[static_cast<size_t>(r)].node);
      return {route, closed.size()};
    }
    for (const NavGraph::Link& link : graph.links(here.node)) {
      if (find(closed, link.node) != closed.end()) continue;
      const float g = here.g + link.cost;
      if (const auto known = find(open, link.node); known != open.end()) {
        Record& record = records[static_cast<size_t>(*known)];
        if (g < record.g) {
          record.g = g;
          record.parent = current;
          record.f = record.h + g;
        }
        continue;
      }
      const float h = glm::distance(graph.position(link.node), goal);
      records.push_back({link.node, current, g, h, g + h});
      open.push_back(static_cast<int>(records.size() - 1));
    }
  }
  return {std::nullopt, closed.size()};
}

NavGraph Graph(const std::vector<glm::vec2>& positions, const std::vector<std::pair<int, int>>& twoWay) {
  NavGraph graph;
  for (const glm::vec2 p : positions) graph.AddNode(p, 0.5f);
  for (const auto& [a, b] : twoWay) {
    graph.AddLink(a, b);
    graph.AddLink(b, a);
  }
  return graph;
}

TEST(PathResolverTest, FindsTheShortestRouteNotTheFewestHops) {
  //  0 ---------- 1          the direct 0-1 link is long; 0-2-3-1 around the bottom is shorter overall
  //   \          /           than 0-4-1, which is only two hops but climbs high.
  //    2 ------ 3
  //  (4 high above)
  const NavGraph graph =
      Graph({{0, 0}, {10, 0}, {1, -1}, {9, -1}, {5, 8}}, {{0, 2}, {2, 3}, {3, 1}, {0, 4}, {4, 1}});
  PathResolver resolver(graph);
  EXPECT_EQ(resolver.FindPath(0, 1), (Route{0, 2, 3, 1}));
  EXPECT_EQ(resolver.FindPath(1, 0), (Route{1, 3, 2, 0}));
  EXPECT_EQ(resolver.FindPath(4, 2), (Route{4, 0, 2}));
}

TEST(PathResolverTest, SameNodeAndUnreachableAndUnknownNodes) {
  NavGraph graph = Graph({{0, 0}, {1, 0}, {5, 5}}, {{0, 1}});
  PathResolver resolver(graph);
  EXPECT_EQ(resolver.FindPath(2, 2), (Route{2}));
  EXPECT_EQ(resolver.expandedCount(), 1u);
  EXPECT_EQ(resolver.FindPath(0, 2), std::nullopt);
  EXPECT_EQ(resolver.FindPath(2, 0), std::nullopt);
  EXPECT_EQ(resolver.FindPath(0, 3), std::nullopt);
  EXPECT_EQ(resolver.FindPath(-1, 0), std::nullopt);
  // The resolver stays usable after failures.
  EXPECT_EQ(resolver.FindPath(0, 1), (Route{0, 1}));
}

TEST(PathResolverTest, OneWayLinksAreWalkedBackwards) {
  // Only b → a exists: a route from a to b is found (the walker travels it from a to b), not from b to a.
  NavGraph graph;
  const auto a = graph.AddNode({0, 0}, 1);
  const auto mid = graph.AddNode({1, 0}, 1);
  const auto b = graph.AddNode({2, 0}, 1);
  graph.AddLink(b, mid);
  graph.AddLink(mid, a);
  PathResolver resolver(graph);
  EXPECT_EQ(resolver.FindPath(a, b), (Route{a, mid, b}));
  EXPECT_EQ(resolver.FindPath(b, a), std::nullopt);
}

TEST(PathResolverTest, LinksSkipSelfRepeatsAndUnknownNodes) {
  NavGraph graph = Graph({{0, 0}, {3, 4}}, {});
  EXPECT_TRUE(graph.AddLink(0, 1));
  EXPECT_FALSE(graph.AddLink(0, 1));
  EXPECT_FALSE(graph.AddLink(0, 0));
  EXPECT_FALSE(graph.AddLink(0, 7));
  EXPECT_FALSE(graph.AddLink(-1, 0));
  ASSERT_EQ(graph.links(0).size(), 1u);
  EXPECT_FLOAT_EQ(graph.links(0)[0].cost, 5.0f);
  EXPECT_TRUE(graph.links(1).empty());
}

TEST(PathResolverTest, EqualCostsExpandTheEarliestCandidateFirst) {
  // Two mirror routes from start s to end e; the search starts at e, so e's link order decides which
  // side becomes a candidate first and wins the tie. A route that is only as cheap never replaces it.
  for (const bool upperFirst : {true, false}) {
    NavGraph graph;
    const auto e = graph.AddNode({0, 0}, 1);
    const auto s = graph.AddNode({2, 0}, 1);
    const auto up = graph.AddNode({1, 1}, 1);
    const auto down = graph.AddNode({1, -1}, 1);
    graph.AddLink(e, upperFirst ? up : down);
    graph.AddLink(e, upperFirst ? down : up);
    graph.AddLink(up, s);
    graph.AddLink(down, s);
    PathResolver resolver(graph);
    EXPECT_EQ(resolver.FindPath(s, e), (Route{s, upperFirst ? up : down, e}));
  }
}

TEST(PathResolverTest, AStrictlyCheaperRouteReplacesAKnownOne) {
  // From e, node x is first seen through the expensive direct link; the cheaper way through y must
  // re-parent it before s is reached.
  NavGraph graph;
  const auto e = graph.AddNode({0, 0}, 1);
  const auto x = graph.AddNode({4, 0}, 1);
  const auto y = graph.AddNode({2, 0.1f}, 1);
  const auto s = graph.AddNode({8, 0}, 1);
  graph.AddLink(e, x, 100.0f);  // authored cost, far above the distance
  graph.AddLink(e, y);
  graph.AddLink(y, x);
  graph.AddLink(x, s);
  PathResolver resolver(graph);
  EXPECT_EQ(resolver.FindPath(s, e), (Route{s, x, y, e}));
  EXPECT_EQ(ReferenceSearch(graph, s, e).route, (Route{s, x, y, e}));
}

// Grids with whole-number spacing and diagonals have a great many routes of equal cost, and a lowered
// cost is common, so they show any difference in tie breaking between the heap and the plain lists.
NavGraph RandomGrid(std::mt19937& random, int side, bool oneWay) {
  NavGraph graph;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) graph.AddNode({static_cast<float>(x), static_cast<float>(y)}, 0.4f);
  std::bernoulli_distribution keep(oneWay ? 0.55 : 0.8), diagonal(0.3), bothWays(oneWay ? 0.7 : 1.0);
  std::uniform_int_distribution<int> shuffle(0, 1);
  const auto at = [side](int x, int y) { return y * side + x; };
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      std::vector<std::pair<int, int>> steps{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
      if (diagonal(random)) steps.insert(steps.end(), {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}});
      if (shuffle(random)) std::reverse(steps.begin(), steps.end());
      for (const auto& [dx, dy] : steps) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= side || ny >= side || !keep(random)) continue;
        graph.AddLink(at(x, y), at(nx, ny));
        if (bothWays(random)) graph.AddLink(at(nx, ny), at(x, y));
      }
    }
  return graph;
}

TEST(PathResolverTest, HeapSearchGivesThePlainListRouteOnTiedGraphs) {
  std::mt19937 random(20240611);
  int found = 0, missing = 0;
  for (int round = 0; round < 30; ++round) {
    const NavGraph graph = RandomGrid(random, 9, round % 3 == 0);
    PathResolver resolver(graph);
    std::uniform_int_distribution<int> pick(0, graph.size() - 1);
    for (int query = 0; query < 40; ++query) {
      const int start = pick(random), end = pick(random);
      const ReferenceResult expected = ReferenceSearch(graph, start, end);
      const auto route = resolver.FindPath(start, end);
      ASSERT_EQ(route, expected.route) << "round " << round << " from " << start << " to " << end;
      ASSERT_EQ(resolver.expandedCount(), expected.closed) << "round " << round;
      (route ? found : missing)++;
    }
  }
  // Both outcomes must have been exercised for the comparison to mean anything.
  EXPECT_GT(found, 500);
  EXPECT_GT(missing, 5);
}

}  // namespace
