/*
 * Feeds JSON text to the map reader and checks both the map it builds and the errors it raises.
 * SampleMap() is the one valid document; the failure tests copy it and spoil a value, or tighten a
 * limit, so each rejection has a single cause. Read() turns the document back into text first, so
 * parsing is exercised as well. The spoiling is done by JSON pointer, which ties the cases to the
 * order of layers, objects and properties in the sample.
 */
#include "engine/tiled/TiledMapReader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/LoadError.h"

namespace {

using Engine::LoadError;
using Engine::TiledLayer;
using Engine::TiledMap;
using Engine::TiledMapReader;
using Engine::TiledObject;
using Engine::TiledProperty;
using nlohmann::json;

// A small isometric map as the editor saves it: a group with a tile layer, and an object layer.
json SampleMap() {
  // The values depend on each other: tile 9 needs the tileset that starts at 5, both neighbour
  // properties and the spawn node need objects 1 and 2, and the data list needs 3 × 2 entries.
  // Changing one of them can alter which error a bad case meets first.
  return json::parse(R"({
    "type": "map", "orientation": "isometric", "infinite": false,
    "width": 3, "height": 2, "tilewidth": 128, "tileheight": 64,
    "properties": [{"name": "maxPlayers", "type": "int", "value": 15},
                   {"name": "tutorialSpawnNode", "type": "object", "value": 2}],
    "tilesets": [{"firstgid": 1, "name": "ground", "tilewidth": 128, "tileheight": 64, "tilecount": 4,
                  "columns": 4, "image": "ground.png"},
                 {"firstgid": 5, "source": "walls.tsj"}],
    "layers": [
      {"id": 1, "name": "Ground", "type": "group", "offsetx": 4, "opacity": 0.5, "layers": [
        {"id": 2, "name": "Floor", "type": "tilelayer", "width": 3, "height": 2, "opacity": 0.5,
         "data": [1, 2, 3, 0, 2147483652, 9]}]},
      {"id": 3, "name": "Nav", "type": "objectgroup", "objects": [
        {"id": 1, "name": "A", "class": "NavNode", "point": true, "x": 32, "y": 64,
         "properties": [{"name": "radius", "type": "float", "value": 0.5},
                        {"name": "neighbour0", "type": "object", "value": 2}]},
        {"id": 2, "name": "B", "type": "NavNode", "point": true, "x": 96, "y": 64,
         "properties": [{"name": "neighbour0", "type": "object", "value": 1},
                        {"name": "label", "value": "plain string"}]},
        {"id": 3, "name": "Wall", "x": 0, "y": 0, "width": 64, "height": 32},
        {"id": 4, "name": "Shape", "x": 10, "y": 10, "polygon": [{"x": 0, "y": 0}, {"x": 5, "y": 0}, {"x": 0, "y": 5}]}
      ]}]})");
}

// The name passed here is the prefix the error messages are expected to start with.
TiledMap Read(const json& document) {
  return TiledMapReader::Read(document.dump(), "Sample.json");
}

TEST(TiledMapReaderTest, ReadsLayersObjectsAndProperties) {
  const TiledMap map = Read(SampleMap());
  EXPECT_EQ(map.orientation, TiledMap::Orientation::Isometric);
  EXPECT_EQ(map.width, 3);
  EXPECT_EQ(map.tileHeight, 64);
  EXPECT_EQ(map.properties.Int("maxPlayers"), 15);
  EXPECT_EQ(map.properties.ObjectId("tutorialSpawnNode"), 2);
  EXPECT_EQ(map.properties.Int("tutorialSpawnNode"), std::nullopt);  // typed getters do not convert
  ASSERT_EQ(map.tilesets.size(), 2u);
  EXPECT_EQ(map.tilesets[1].source, "walls.tsj");

  // The group itself leaves no layer behind. Its child is lifted to the top level and takes on the
  // group's settings: the names are joined with a slash, the opacities multiply (0.5 × 0.5 = 0.25)
  // and the offset of 4 carries over.
  ASSERT_EQ(map.layers.size(), 2u);
  const TiledLayer& floor = map.layers[0];
  EXPECT_EQ(floor.name, "Ground/Floor");
  EXPECT_EQ(floor.kind, TiledLayer::Kind::Tiles);
  EXPECT_FLOAT_EQ(floor.opacity, 0.25f);
  EXPECT_FLOAT_EQ(floor.offset.x, 4.0f);
  EXPECT_EQ(floor.TileAt(1, 1), 4u);  // flip flag removed
  // The raw value stays in the list: 2147483652 is 2^31 + 4, at index 1 × 3 + 1 = 4. TileAt()
  // gives the plain id, so code that reads the list directly has to strip the flag itself.
  EXPECT_EQ(floor.tiles[4], 2147483652u);
  EXPECT_EQ(floor.TileAt(3, 0), 0u);
  // The second tileset names an outside file and gives no tile count here, so ids from 5 upwards
  // fall to it. The first one ends at 4.
  EXPECT_EQ(map.TilesetOf(9), &map.tilesets[1]);

  const auto nodes = map.ObjectsOfType("NavNode");  // "class" and the older "type" both count
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0]->shape, TiledObject::Shape::Point);
  EXPECT_EQ(nodes[0]->properties.Float("radius"), 0.5);
  // This property carries no "type" in the sample and is read as a string.
  EXPECT_EQ(nodes[1]->properties.String("label"), "plain string");
  EXPECT_EQ(map.FindObject("Wall")->shape, TiledObject::Shape::Rectangle);
  EXPECT_EQ(map.FindObject(4)->points.size(), 3u);
  EXPECT_EQ(map.FindObject(99), nullptr);
}

// Each case breaks the sample map in one place; the error must name the file, where and what.
struct BadCase {
  const char* label;
  const char* pointer;  // JSON pointer of the value to replace (or remove, when `value` is null)
  json value;
  const char* expected;
};

TEST(TiledMapReaderTest, RejectsBadMapsWithMessagesThatSayWhere) {
  // Expected texts may be fragments, since they are searched for anywhere in the message. Some
  // cases break more than one rule: giving "B" the id 1 also leaves references to object 2
  // dangling, yet the duplicate id is what must be reported. In "tileset order" the first tileset
  // covers 1 to 4, so a second one starting at 3 collides with it.
  const BadCase cases[] = {
      {"orientation", "/orientation", "diagonal", "Sample.json: unknown orientation \"diagonal\""},
      {"no width", "/width", nullptr, "Sample.json: missing \"width\""},
      {"huge width", "/width", 5000, "\"width\" out of range"},
      {"negative", "/height", -1, "\"height\" out of range"},
      {"infinite", "/infinite", true, "infinite maps are not supported"},
      {"tile count", "/layers/0/layers/0/data", json::array({1, 2}),
       "layer \"Ground/Floor\": \"data\" holds 2 tiles, expected 6"},
      {"tile id", "/tilesets/1", nullptr, "layer \"Ground/Floor\": tile id 9 belongs to no tileset"},
      {"tile text", "/layers/0/layers/0/data/0", "1", "\"data\" must be a whole number"},
      {"base64", "/layers/0/layers/0/encoding", "base64", "tile data must be saved as CSV"},
      {"layer too wide", "/layers/0/layers/0/width", 4, "layer \"Ground/Floor\": \"width\" out of range"},
      {"dangling", "/layers/1/objects/0/properties/1/value", 42,
       "Sample.json: layer \"Nav\": object 1 \"A\": property \"neighbour0\": refers to object 42, which does "
       "not exist"},
      {"same id", "/layers/1/objects/1/id", 1, "layer \"Nav\": object 1 \"B\": object id used twice"},
      {"no id", "/layers/1/objects/2/id", nullptr, "layer \"Nav\": missing \"id\""},
      {"nan-ish", "/layers/1/objects/0/x", 1e300, "object 1 \"A\": \"x\" out of range"},
      {"bad radius", "/layers/1/objects/0/properties/0/value", "big",
       "property \"radius\": \"value\" must be a number"},
      {"property type", "/layers/1/objects/0/properties/0/type", "class",
       "unsupported property type \"class\""},
      {"one point", "/layers/1/objects/3/polygon", json::array({{{"x", 0}, {"y", 0}}}),
       "needs at least two points"},
      {"layer type", "/layers/1/type", "mystery", "unknown layer type \"mystery\""},
      {"tileset order", "/tilesets/1/firstgid", 3, "overlaps the next one"},
      {"not a map", "/type", "tileset", "not a Tiled map"},
      {"layers", "/layers", json::object(), "\"layers\" must be a list"},
  };
  for (const BadCase& c : cases) {
    json document = SampleMap();
    const json::json_pointer pointer(c.pointer);
    json& parent = document[pointer.parent_pointer()];
    // Array elements are erased by index and object members by key, so the last part of the
    // pointer has to become a number in the first case. As null means removal, a case cannot put a
    // JSON null into the map.
    if (c.value.is_null() && parent.is_array())
      parent.erase(std::stoul(pointer.back()));
    else if (c.value.is_null())
      parent.erase(pointer.back());
    else
      document[pointer] = c.value;
    try {
      (void)Read(document);
      // Records the failure and goes on, so one accepted map does not hide the results of the
      // later cases.
      ADD_FAILURE() << c.label << ": accepted";
    } catch (const LoadError& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
          << c.label << ": " << error.what();
      // Searching backwards from position 0 can match only at the very start, so this is a "starts
      // with" test.
      EXPECT_EQ(std::string(error.what()).rfind("Sample.json: ", 0), 0u) << c.label;
    }
  }
}

TEST(TiledMapReaderTest, RejectsWhatIsNotJsonAndWhatIsTooBig) {
  // The first text breaks off in the middle of a value. The second is valid JSON but has a list at
  // the top where a map needs an object.
  EXPECT_THROW((void)TiledMapReader::Read("{\"width\": ", "Cut.json"), LoadError);
  EXPECT_THROW((void)TiledMapReader::Read("[1, 2]", "List.json"), LoadError);
  TiledMapReader::Limits small;
  small.maxFileBytes = 100;
  EXPECT_THROW((void)TiledMapReader::Read(SampleMap().dump(), "Sample.json", small), LoadError);
  // Going back to the defaults keeps the earlier limit from causing the next error. The sample has
  // four objects against a limit of 3, and one group against a depth of 0.
  small = {};
  small.maxObjects = 3;
  EXPECT_THROW((void)TiledMapReader::Read(SampleMap().dump(), "Sample.json", small), LoadError);
  small = {};
  small.maxGroupDepth = 0;
  EXPECT_THROW((void)TiledMapReader::Read(SampleMap().dump(), "Sample.json", small), LoadError);
  EXPECT_THROW((void)TiledMapReader::Load("/nonexistent/Missing.json"), LoadError);
}

}  // namespace
