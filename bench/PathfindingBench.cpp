// Route search figures: cost and nodes expanded per query on each arena's waypoints and on a 10,000-node
// grid, against a plain Dijkstra over the same graph in the same run (counter `ratio` = our cost /
// Dijkstra's).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Random.h"
#include "engine/tiled/TiledMapReader.h"
#include "game/pathfinding/NavGraph.h"
#include "game/pathfinding/NavMapGraph.h"
#include "game/pathfinding/PathResolver.h"

namespace {

using Game::Pathfinding::NavGraph;
using Game::Pathfinding::PathResolver;

// The baseline: Dijkstra with a binary heap, stopping when the target is settled.
class Dijkstra {
 public:
  // Sizes the distance table once, so the graph must not gain nodes while this object is in use.
  explicit Dijkstra(const NavGraph& graph)
      : graph_(graph), distance_(static_cast<std::size_t>(graph.size())) {}

  // Returns the cost of the cheapest route, or infinity when `end` can't be reached. The table is
  // reused between calls, so each search first resets it over the whole graph, and that reset is
  // part of the baseline's time.
  float Search(std::int32_t start, std::int32_t end) {
    std::fill(distance_.begin(), distance_.end(), std::numeric_limits<float>::infinity());
    using Entry = std::pair<float, std::int32_t>;
    // `std::greater` turns the default max-heap into a min-heap; pairs compare by cost first, then
    // by node.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    distance_[Index(start)] = 0.0f;
    open.push({0.0f, start});
    expanded_ = 0;
    while (!open.empty()) {
      const auto [cost, node] = open.top();
      open.pop();
      // The heap can't lower an entry's cost, so a better route pushes a second entry. If a node
      // is pushed at 5 and later at 3, the 3 is popped first and the 5 is dropped here as stale,
      // neither expanded nor counted.
      if (cost > distance_[Index(node)]) continue;
      ++expanded_;
      // Entries leave in order of cost, so with no negative links the first one accepted for the
      // target is final. Returning when it is merely pushed could miss a cheaper route.
      if (node == end) return cost;
      for (const NavGraph::Link& link : graph_.links(node)) {
        const float next = cost + link.cost;
        // Equal costs are refused too, so a node never has two entries of the same cost and the
        // stale check above can't let it through twice.
        if (next >= distance_[Index(link.node)]) continue;
        distance_[Index(link.node)] = next;
        open.push({next, link.node});
      }
    }
    return std::numeric_limits<float>::infinity();
  }
  [[nodiscard]] std::size_t expandedCount() const { return expanded_; }

 private:
  static std::size_t Index(std::int32_t node) { return static_cast<std::size_t>(node); }
  const NavGraph& graph_;
  std::vector<float> distance_;
  std::size_t expanded_ = 0;
};

NavGraph Grid(int side) {
  NavGraph graph;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) graph.AddNode({static_cast<float>(x), static_cast<float>(y)}, 0.4f);
  // Matches the order in which the nodes were added, row by row: with a side of 100, (3, 2) is
  // node 203.
  const auto id = [side](int x, int y) { return static_cast<std::int32_t>(y * side + x); };
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      for (const auto& [dx, dy] :
           {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}) {
        const int nx = x + dx, ny = y + dy;
        // Neighbours off the grid are dropped, so a corner links to 3 nodes and an inner node to
        // 8. Each neighbouring pair comes up twice, once from either end.
        if (nx >= 0 && ny >= 0 && nx < side && ny < side) graph.AddLink(id(x, y), id(nx, ny));
      }
  return graph;
}

NavGraph Arena(const char* name) {
  const auto map = Engine::TiledMapReader::Load(Engine::AssetDatabase::DefaultRoot() / "maps" /
                                                (std::string(name) + ".json"));
  return Game::Pathfinding::NavMapGraph::Read(map).graph();
}

// Start and end are drawn independently, and the fixed seed gives both searches and repeated runs
// the same list.
std::vector<std::pair<std::int32_t, std::int32_t>> Queries(const NavGraph& graph, int count) {
  const Engine::EngineContext context;  // the random source starts from the same state every time
  Engine::Random::InitState(42);
  std::vector<std::pair<std::int32_t, std::int32_t>> queries;
  for (int i = 0; i < count; ++i)
    queries.emplace_back(Engine::Random::Range(0, graph.size()), Engine::Random::Range(0, graph.size()));
  return queries;
}

void Measure(benchmark::State& state, const NavGraph& graph) {
  PathResolver resolver(graph);
  Dijkstra dijkstra(graph);
  const auto queries = Queries(graph, 256);
  std::size_t next = 0;
  double expanded = 0;
  for (auto _ : state) {
    // Wraps around the list: iteration 257 repeats the first query.
    const auto& [start, end] = queries[next++ % queries.size()];
    benchmark::DoNotOptimize(resolver.FindPath(start, end));
    expanded += static_cast<double>(resolver.expandedCount());
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["expanded_per_query"] = expanded / iterations;

  // The same queries, timed back to back for both searches.
  auto time = [&](auto&& search) {
    const auto begin = std::chrono::steady_clock::now();
    for (int round = 0; round < 4; ++round)
      for (const auto& [start, end] : queries) search(start, end);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  };
  double dijkstraExpanded = 0;
  const double ours =
      time([&](std::int32_t s, std::int32_t e) { benchmark::DoNotOptimize(resolver.FindPath(s, e)); });
  const double baseline = time([&](std::int32_t s, std::int32_t e) {
    benchmark::DoNotOptimize(dijkstra.Search(s, e));
    dijkstraExpanded += static_cast<double>(dijkstra.expandedCount());
  });
  // Below 1 means our search is cheaper: 2 ms against 8 ms gives 0.25.
  state.counters["ratio"] = ours / baseline;
  // The 4 must match the rounds in `time`: 4 × 256 queries make 1,024 searches.
  state.counters["dijkstra_expanded_per_query"] =
      dijkstraExpanded / (4.0 * static_cast<double>(queries.size()));
  state.counters["nodes"] = graph.size();
}

void ArenaAQueries(benchmark::State& state) {
  // Static because the library may call this function several times while it settles the iteration
  // count; the map is read only once, before the timed loop.
  static const NavGraph graph = Arena("ArenaA");
  Measure(state, graph);
}
BENCHMARK(ArenaAQueries)->Unit(benchmark::kMicrosecond);

// The keep's corridors make longer routes through fewer links per node.
void ArenaBQueries(benchmark::State& state) {
  static const NavGraph graph = Arena("ArenaB");
  Measure(state, graph);
}
BENCHMARK(ArenaBQueries)->Unit(benchmark::kMicrosecond);

void Grid10000Queries(benchmark::State& state) {
  static const NavGraph graph = Grid(100);
  Measure(state, graph);
}
BENCHMARK(Grid10000Queries)->Unit(benchmark::kMicrosecond);

}  // namespace
