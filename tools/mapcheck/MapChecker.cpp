/*
 * Turns a map into a waypoint graph and a list of wall polygons, then runs independent checks over
 * them that append readable lines to one shared report. Check does the gathering first, because
 * the disc and link checks both test against the complete wall list. Nodes are addressed by index,
 * and the same index selects the node in the graph and its map object in the sources. Finding a
 * problem does not stop the run, so one pass can list several for the same node.
 */
#include "tools/mapcheck/MapChecker.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <sstream>

namespace {

using Game::Pathfinding::NavMapGraph;
using Polygon = Engine::TiledIsometric::Polygon;

// A layer for which the lookup yields no value counts as not flagged.
bool LayerFlag(const Engine::TiledLayer& layer, const char* name) {
  return layer.properties.Bool(name).value_or(false);
}

// Projects p onto the line and clamps to the segment's ends. For p (3, 4), a (0, 0), b (2, 0), t
// is 6 / 4, clamped to 1, so the distance is measured to b. The lower bound on the divisor keeps a
// zero-length edge from dividing by zero; t is then 0 and the result is the distance to a.
float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
  return glm::distance(p, a + ab * t);
}

// Outlines are convex and counter-clockwise.
bool Inside(glm::vec2 p, const Polygon& polygon) {
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0.0f) return false;
  }
  return true;
}

// The centre test comes first because a disc deep within a large wall can be farther than its
// radius from every edge. The comparison is strict, so a disc that exactly meets an edge from
// outside does not touch.
bool DiscTouches(glm::vec2 centre, float radius, const Polygon& polygon) {
  if (Inside(centre, polygon)) return true;
  for (std::size_t i = 0; i < polygon.size(); ++i)
    if (DistanceToSegment(centre, polygon[i], polygon[(i + 1) % polygon.size()]) < radius) return true;
  return false;
}

// Whether some stretch of the segment a-b lies inside the (convex, counter-clockwise) polygon: the part
// inside every edge's half-plane, clipped edge by edge, is longer than a hair. A segment that only grazes
// an edge or a corner does not count; one from corner to opposite corner runs inside, so it does.
bool SegmentEnters(glm::vec2 a, glm::vec2 b, const Polygon& polygon) {
  // The part still inside all edges handled so far, as fractions of the way from a to b.
  float enter = 0.0f, leave = 1.0f;
  for (std::size_t i = 0; i < polygon.size() && enter < leave; ++i) {
    const glm::vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    // Cross products whose sign gives the side of the edge: positive is the inner side, zero is on
    // the edge's line.
    const float atA = (q.x - p.x) * (a.y - p.y) - (q.y - p.y) * (a.x - p.x);
    const float atB = (q.x - p.x) * (b.y - p.y) - (q.y - p.y) * (b.x - p.x);
    // Neither end is strictly inside this edge, so nothing between them is either. This also drops
    // a segment running along the edge.
    if (atA <= 0.0f && atB <= 0.0f) return false;
    if (atA > 0.0f && atB > 0.0f) continue;
    // The two values cannot be equal here, so the division is defined. With atA 3 and atB -1 the
    // segment leaves at 0.75; with -1 and 3 it enters at 0.25.
    const float t = atA / (atA - atB);
    if (atA > 0.0f)
      leave = std::min(leave, t);
    else
      enter = std::max(enter, t);
  }
  return leave - enter > 1e-4f;
}

// Uses the object id from the map rather than the node index, so the object can be found in the
// map file.
std::string Name(const Engine::TiledMap& map, const NavMapGraph& nav, std::int32_t node) {
  const NavMapGraph::Source& source = nav.sources()[static_cast<std::size_t>(node)];
  return map.fileName + ": node " + std::to_string(source.objectId) + " \"" + source.name + "\"";
}

// Three significant digits, not three decimals: 12.345 prints as 12.3.
std::string Number(float value) {
  std::ostringstream text;
  text.precision(3);
  text << value;
  return text.str();
}

std::string Point(glm::vec2 p) {
  return "(" + Number(p.x) + ", " + Number(p.y) + ")";
}

// Depth-first walk from node 0, so the graph must not be empty. Forwards it marks the nodes that
// node 0 can reach; backwards it follows reversed links and marks the nodes that can reach node 0.
// A link from 2 to 0, for instance, puts 2 in the reverse list of 0.
std::vector<bool> Reached(const NavMapGraph& nav, bool backwards) {
  const auto& graph = nav.graph();
  std::vector<std::vector<std::int32_t>> reverse;
  if (backwards) {
    reverse.resize(static_cast<std::size_t>(graph.size()));
    for (std::int32_t from = 0; from < graph.size(); ++from)
      for (const auto& link : graph.links(from)) reverse[static_cast<std::size_t>(link.node)].push_back(from);
  }
  std::vector<bool> seen(static_cast<std::size_t>(graph.size()), false);
  std::vector<std::int32_t> stack{0};
  seen[0] = true;
  while (!stack.empty()) {
    const std::int32_t node = stack.back();
    stack.pop_back();
    const auto visit = [&](std::int32_t next) {
      // Marking a node when it is pushed keeps it from being stacked twice and ends the walk on
      // cycles.
      if (!seen[static_cast<std::size_t>(next)]) {
        seen[static_cast<std::size_t>(next)] = true;
        stack.push_back(next);
      }
    };
    if (backwards)
      for (const std::int32_t next : reverse[static_cast<std::size_t>(node)]) visit(next);
    else
      for (const auto& link : graph.links(node)) visit(link.node);
  }
  return seen;
}

}  // namespace

void MapChecker::CheckDiscs(const Engine::TiledMap& map, const Engine::TiledIsometric& iso,
                            const NavMapGraph& nav, const std::vector<Polygon>& walls, Report& report) {
  std::vector<const Engine::TiledLayer*> floors;
  for (const Engine::TiledLayer& layer : map.layers)
    if (layer.kind == Engine::TiledLayer::Kind::Tiles && LayerFlag(layer, "floor")) floors.push_back(&layer);
  const auto onFloor = [&](glm::vec2 world) {
    const glm::vec2 tile = iso.WorldToTile(world);
    // Rounding down matters left of or above the origin: -0.5 must give column -1, while a plain
    // cast would give 0 and hit a real tile.
    const auto column = static_cast<std::int32_t>(std::floor(tile.x));
    const auto row = static_cast<std::int32_t>(std::floor(tile.y));
    for (const Engine::TiledLayer* layer : floors)
      if (layer->TileAt(column, row) != 0) return true;
    return false;
  };
  const auto& graph = nav.graph();
  for (std::int32_t node = 0; node < graph.size(); ++node) {
    const glm::vec2 centre = graph.position(node);
    const float radius = graph.radius(node);
    // Stops at the first wall, so a node gets at most one wall problem however many walls its disc
    // overlaps.
    for (const Polygon& wall : walls)
      if (DiscTouches(centre, radius, wall)) {
        report.problems.push_back(Name(map, nav, node) + ": its disc of radius " + Number(radius) + " at " +
                                  Point(centre) + " touches a wall");
        break;
      }
    // The rim in sixteen steps is enough for discs a few tiles wide at most.
    for (int step = 0; step <= 16; ++step) {
      // Sixteen of these steps make a full turn; step 4 is a quarter turn and probes straight
      // along y. The last step probes the centre instead of repeating the first rim point.
      const float angle = static_cast<float>(step) * 0.39269908f;
      const glm::vec2 probe =
          step == 16 ? centre : centre + radius * glm::vec2{std::cos(angle), std::sin(angle)};
      // A map without floor layers skips this test; otherwise every node would be reported.
      if (!floors.empty() && !onFloor(probe)) {
        report.problems.push_back(Name(map, nav, node) + ": its disc at " + Point(centre) +
                                  " leaves the floor");
        break;
      }
    }
  }
}

void MapChecker::CheckLinks(const Engine::TiledMap& map, const NavMapGraph& nav,
                            const std::vector<Polygon>& walls, Report& report) {
  const auto& graph = nav.graph();
  for (std::int32_t node = 0; node < graph.size(); ++node) {
    if (graph.links(node).empty()) report.problems.push_back(Name(map, nav, node) + ": has no links");
    for (const auto& link : graph.links(node)) {
      // A walker follows the line between the two nodes; a pair linked both ways is named once.
      if (link.node < node && graph.HasLink(link.node, node)) continue;
      // For links 2 to 5 and 5 to 2, the line is tested at node 2 and skipped at node 5. A lone
      // link from 5 to 2 has no partner and is still tested at 5.
      const glm::vec2 from = graph.position(node), to = graph.position(link.node);
      if (std::any_of(walls.begin(), walls.end(),
                      [&](const Polygon& wall) { return SegmentEnters(from, to, wall); }))
        report.problems.push_back(
            Name(map, nav, node) + ": its link to node " +
            std::to_string(nav.sources()[static_cast<std::size_t>(link.node)].objectId) + " crosses a wall");
    }
    // Reported at the node that owns the one-way link, since the other end has no entry for it.
    for (const auto& link : graph.links(node))
      if (!graph.HasLink(link.node, node))
        report.problems.push_back(
            Name(map, nav, node) + ": links to node " +
            std::to_string(nav.sources()[static_cast<std::size_t>(link.node)].objectId) +
            ", which does not link back");
  }
}

// Two walks from node 0 cover all pairs: if every node reaches 0 and 0 reaches every node, any two
// are joined through it. The reverse side is that an isolated node 0 makes all the others appear
// as problems.
void MapChecker::CheckReach(const Engine::TiledMap& map, const NavMapGraph& nav, Report& report) {
  if (nav.graph().size() == 0) return;
  const std::vector<bool> forwards = Reached(nav, false), backwards = Reached(nav, true);
  for (std::int32_t node = 1; node < nav.graph().size(); ++node) {
    if (!forwards[static_cast<std::size_t>(node)] || !backwards[static_cast<std::size_t>(node)])
      report.problems.push_back(Name(map, nav, node) + ": is not connected both ways with node " +
                                std::to_string(nav.sources()[0].objectId));
  }
}

void MapChecker::CheckNodeReferences(const Engine::TiledMap& map, const NavMapGraph& nav, Report& report) {
  static const char* const kNames[] = {"tutorialSpawnNode", "destinationNode", "firstNavNode"};
  const auto check = [&](const Engine::TiledProperties& properties, const std::string& owner) {
    for (const char* name : kNames) {
      // A missing property is no problem here; only one that is present must resolve to a node.
      if (!properties.Find(name)) continue;
      const auto id = properties.ObjectId(name);
      if (!id || !nav.NumberOf(*id))
        report.problems.push_back(owner + ": \"" + name + "\" does not name a NavNode");
    }
  };
  check(map.properties, map.fileName + ": the map");
  for (const Engine::TiledLayer& layer : map.layers)
    for (const Engine::TiledObject& object : layer.objects)
      check(object.properties,
            map.fileName + ": object " + std::to_string(object.id) + " \"" + object.name + "\"");
}

MapChecker::Report MapChecker::Check(const Engine::TiledMap& map, const Engine::TiledPlacements* placements) {
  const Engine::TiledIsometric iso(map);
  const NavMapGraph nav = NavMapGraph::Read(map);
  Report report;
  std::vector<Polygon> walls;
  for (const Engine::TiledLayer& layer : map.layers) {
    if (!LayerFlag(layer, "walls")) continue;
    for (Polygon& region : iso.TileRegions(layer)) walls.push_back(std::move(region));
    for (const Engine::TiledObject& object : layer.objects) {
      // An empty outline must stay out of the walls: Inside has no edge to fail on and would
      // report every disc as touching it.
      Polygon outline = iso.ObjectOutline(object, layer);
      if (outline.empty())
        report.problems.push_back(map.fileName + ": object " + std::to_string(object.id) + " \"" +
                                  object.name + "\" on a wall layer is not a rectangle or convex polygon");
      else
        walls.push_back(std::move(outline));
    }
  }
  report.nodes = static_cast<std::size_t>(nav.graph().size());
  // Counts directed links, so a pair linked both ways adds two.
  for (std::int32_t node = 0; node < nav.graph().size(); ++node)
    report.links += nav.graph().links(node).size();
  report.wallShapes = walls.size();
  // The remaining checks still run on an empty graph: the node loops do nothing and CheckReach
  // returns before it would touch node 0.
  if (report.nodes == 0) report.problems.push_back(map.fileName + ": has no NavNode");
  CheckDiscs(map, iso, nav, walls, report);
  CheckLinks(map, nav, walls, report);
  CheckReach(map, nav, report);
  CheckNodeReferences(map, nav, report);
  // Without placements the required properties are not checked, and the report covers the map
  // alone.
  if (placements)
    for (std::string& problem : placements->MissingProperties(map))
      report.problems.push_back(std::move(problem));
  return report;
}
