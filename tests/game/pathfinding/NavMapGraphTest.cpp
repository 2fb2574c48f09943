/*
 * Feeds a small isometric Tiled map, written as JSON text, through the map reader into
 * NavMapGraph::Read and checks the graph that comes out. Map builds the text and Read runs both
 * stages, so a failure in either reaches the test as an exception. One test checks node numbers,
 * raw neighbour ids and the cleaned links; the other alters the same map in small ways and expects
 * a LoadError.
 */
#include "game/pathfinding/NavMapGraph.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/LoadError.h"
#include "engine/tiled/TiledMapReader.h"

namespace {

using Game::Pathfinding::NavMapGraph;

// Three nodes along the grid's column axis; `extra` is spliced into node A's properties.
std::string Map(const std::string& extra) {
  // neighbour10 stands first on purpose: neither file order nor text order, where "10" sorts
  // before "2", gives the expected result, only the number in the name does. A non-empty `extra`
  // must begin with a comma, since it follows the last property.
  return R"({"type": "map", "orientation": "isometric", "width": 4, "height": 4, "tilewidth": 128,
    "tileheight": 64, "layers": [{"name": "Nav", "type": "objectgroup", "objects": [
      {"id": 1, "name": "A", "class": "NavNode", "point": true, "x": 64, "y": 128, "properties": [
        {"name": "radius", "type": "float", "value": 0.5},
        {"name": "neighbour10", "type": "object", "value": 3},
        {"name": "neighbour2", "type": "object", "value": 2},
        {"name": "neighbour3", "type": "object", "value": 1},
        {"name": "neighbour4", "type": "object", "value": 0}, {"name": "neighbour5", "type": "object", "value": 2})" +
         extra + R"(]},
      {"id": 2, "name": "B", "class": "NavNode", "point": true, "x": 128, "y": 128,
       "properties": [{"name": "radius", "type": "int", "value": 1}, {"name": "neighbour0", "type": "object", "value": 1}]},
      {"id": 3, "name": "C", "class": "NavNode", "point": true, "x": 192, "y": 128,
       "properties": [{"name": "radius", "type": "float", "value": 0.5}]},
      {"id": 4, "name": "Crate", "class": "Box", "x": 0, "y": 0, "width": 10, "height": 10}]}]})";
}

NavMapGraph Read(const std::string& text) {
  return NavMapGraph::Read(Engine::TiledMapReader::Read(text, "Nav.json"));
}

TEST(NavMapGraphTest, NodesAndLinksInAuthoredNumberOrder) {
  const NavMapGraph nav = Read(Map(""));
  ASSERT_EQ(nav.graph().size(), 3);
  EXPECT_EQ(nav.sources()[1].name, "B");
  EXPECT_EQ(nav.sources()[1].objectId, 2);
  // Node numbers count from 0 and differ from Tiled's object ids: object 3 is node 2.
  EXPECT_EQ(nav.NumberOf(3), 2);
  EXPECT_EQ(nav.NumberOf(4), std::nullopt);  // a box is no node
  // B's radius is authored as an int property, so whole numbers are accepted as well as floats.
  EXPECT_FLOAT_EQ(nav.graph().radius(1), 1.0f);
  // neighbour2 (B), neighbour3 (itself), neighbour4 (empty), neighbour5 (B again), neighbour10 (C).
  EXPECT_EQ(nav.neighbourIds(0), (std::vector<std::int32_t>{2, 1, 0, 2, 3}));
  // Of the five raw ids 2, 1, 0, 2, 3, the self link, the empty one and the repeat fall away,
  // which leaves B and C.
  const auto links = nav.graph().links(0);
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].node, 1);
  EXPECT_EQ(links[1].node, 2);
  // One grid column is half a unit right and a quarter unit down.
  EXPECT_NEAR(links[0].cost, glm::length(glm::vec2{0.5f, -0.25f}), 1e-5f);
  // A lists C, but that gives C no link back.
  EXPECT_TRUE(nav.graph().links(2).empty());
}

TEST(NavMapGraphTest, RejectsBadNodes) {
  // Each case pairs a property to splice in with a fragment of the message it must cause. Object 4
  // does exist in the map, so the first case fails on its class, not on a missing id.
  const std::pair<const char*, const char*> cases[] = {
      {R"(, {"name": "neighbour6", "type": "object", "value": 4})",
       "Nav.json: object 1 \"A\": neighbour 4 is not a NavNode"},
      {R"(, {"name": "neighbourX", "type": "object", "value": 2})",
       "Nav.json: object 1 \"A\": \"neighbourX\" must be"},
      {R"(, {"name": "neighbour7", "type": "int", "value": 2})", "\"neighbour7\" must be an object property"},
  };
  for (const auto& [extra, expected] : cases) {
    try {
      (void)Read(Map(extra));
      // Reached when Read did not throw; it records the failure and lets the remaining cases run.
      ADD_FAILURE() << expected;
    } catch (const Engine::LoadError& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
  }
  std::string noRadius = Map("");
  // The search hits A's radius, the first such value in the text, and 12 is the length of the
  // matched piece. A radius of zero must be refused.
  noRadius.replace(noRadius.find(R"("value": 0.5)"), 12, R"("value": 0.0)");
  EXPECT_THROW((void)Read(noRadius), Engine::LoadError);
}

}  // namespace
