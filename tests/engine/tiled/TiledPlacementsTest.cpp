/*
 * Checks the table that links object types in a map to templates and component fields.
 * Placements() is the valid table: one test looks entries up in it, and another holds it against a
 * small map to find placed objects that lack a required property. Malformed tables are written out
 * as text, and each must raise an error that names the culprit.
 */
#include "engine/tiled/TiledPlacements.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/LoadError.h"
#include "engine/tiled/TiledMapReader.h"

namespace {

using Engine::TiledPlacements;
using nlohmann::json;

// "Chest" has one required and one optional property, while "Spawner" has no template at all. The
// tests below rely on both differences.
json Placements() {
  return json::parse(R"({
    "about": "ignored",
    "Chest": {"template": "templates/props/Chest.json",
              "properties": {"destinationNode": {"component": "Chest", "field": "m_destinationNode",
                                                 "required": true},
                             "capacity": {"component": "Chest", "field": "m_maxCoins"}}},
    "Spawner": {"properties": {"firstNavNode": {"component": "ASpawner", "field": "m_firstNavNode",
                                                "required": true}}}})");
}

TEST(TiledPlacementsTest, ReadsTemplatesAndPropertyTargets) {
  const TiledPlacements placements = TiledPlacements::Read(Placements(), "placements.json");
  const Engine::TiledPlacement* chest = placements.Find("Chest");
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->templatePath, "templates/props/Chest.json");
  ASSERT_EQ(chest->properties.size(), 2u);
  // The sample lists "destinationNode" first, but a JSON object of this library keeps its keys
  // sorted, so "capacity" comes out ahead. It has no "required" entry and counts as optional.
  EXPECT_EQ(chest->properties[0].name, "capacity");  // in name order
  EXPECT_FALSE(chest->properties[0].required);
  EXPECT_EQ(chest->properties[1].field, "m_destinationNode");
  EXPECT_TRUE(chest->properties[1].required);
  ASSERT_NE(placements.Find("Spawner"), nullptr);
  EXPECT_TRUE(placements.Find("Spawner")->templatePath.empty());
  EXPECT_EQ(placements.Find("about"), nullptr);
  EXPECT_EQ(placements.Find("Box"), nullptr);
}

TEST(TiledPlacementsTest, AMalformedEntryNamesTheFileAndTheEntry) {
  // An empty "template" is an error although leaving it out is allowed, as "Spawner" shows.
  // "required" has to be a real boolean, so the number 1 is refused.
  const std::pair<const char*, const char*> cases[] = {
      {R"([1, 2])", "placements.json"},
      {R"({"Box": 3})", "\"Box\""},
      {R"({"Box": {"template": ""}})", "\"template\""},
      {R"({"Box": {"template": "t.json", "properties": []}})", "\"properties\""},
      {R"({"Box": {"properties": {"hp": {"component": "Box"}}}})", "property \"hp\""},
      {R"({"Box": {"properties": {"hp": {"component": "Box", "field": "m_hp", "required": 1}}}})",
       "\"required\""},
  };
  for (const auto& [document, named] : cases) {
    try {
      (void)TiledPlacements::Read(json::parse(document), "placements.json");
      ADD_FAILURE() << document;
    } catch (const Engine::LoadError& error) {
      EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
    }
  }
}

TEST(TiledPlacementsTest, APlacedObjectWithoutARequiredPropertyIsReported) {
  // Object 1 has a type without a placement and must pass unreported. "Good" sets its required
  // node but not the optional "capacity", which is no problem either. That leaves objects 3 and 4.
  const Engine::TiledMap map = Engine::TiledMapReader::Read(R"({
    "type": "map", "orientation": "isometric", "infinite": false,
    "width": 1, "height": 1, "tilewidth": 128, "tileheight": 64, "tilesets": [],
    "layers": [{"id": 1, "name": "Props", "type": "objectgroup", "objects": [
      {"id": 1, "name": "N", "type": "NavNode", "point": true, "x": 0, "y": 0},
      {"id": 2, "name": "Good", "type": "Chest", "point": true, "x": 0, "y": 0,
       "properties": [{"name": "destinationNode", "type": "object", "value": 1}]},
      {"id": 3, "name": "Bare", "type": "Chest", "point": true, "x": 0, "y": 0},
      {"id": 4, "name": "Lost", "type": "Spawner", "point": true, "x": 0, "y": 0}]}]})",
                                                            "Arena.json");
  const auto problems = TiledPlacements::Read(Placements(), "placements.json").MissingProperties(map);
  // Problems come in the order of the objects in the map, one for each absent required property.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0], "Arena.json: object 3 \"Bare\" (Chest) lacks its \"destinationNode\" property");
  EXPECT_EQ(problems[1], "Arena.json: object 4 \"Lost\" (Spawner) lacks its \"firstNavNode\" property");
}

}  // namespace
