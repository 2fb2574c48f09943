/*
 * Turns the JSON text of a map into a TiledMap and throws LoadError at the first thing it refuses.
 * Load gathers the file's bytes and hands them to Read, which takes the map size and tilesets
 * first because tile ids are checked against them, then walks the layers recursively. Small typed
 * getters check the fields; a Place passed down the calls grows as the reading goes deeper, so an
 * error says where it arose. One Reading is shared by the whole walk to gather object ids and
 * references, which Read compares once the last layer is in.
 */
#include "engine/tiled/TiledMapReader.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/core/LoadError.h"

namespace Engine {

namespace {

using nlohmann::json;
using Limits = TiledMapReader::Limits;

// ------------------------------------------------------------------------------------------------ checks
// Where the reader is, for error messages: "ArenaA.json: layer "Nav": object 12 "N3"".
class Place {
 public:
  // Keeps the address of limits, not a copy, so the limits must outlive this place and those made
  // from it.
  Place(const std::string& file, const Limits& limits) : text_(file), limits_(&limits) {}
  // Answers a longer copy and leaves this place as it was, so siblings read one after another
  // start from the same text.
  [[nodiscard]] Place In(const std::string& what) const {
    Place inner = *this;
    inner.text_ += ": " + what;
    return inner;
  }
  // Callers rely on this not returning: Required, for one, dereferences its pointer right after
  // the check.
  [[noreturn]] void Fail(const std::string& what) const { throw LoadError(text_ + ": " + what); }
  [[nodiscard]] const Limits& limits() const { return *limits_; }
  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  std::string text_;
  const Limits* limits_;
};

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

const json* Optional(const json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

const json& Required(const json& object, const char* key, const Place& place) {
  const json* value = Optional(object, key);
  if (!value) place.Fail(std::string("missing \"") + key + "\"");
  return *value;
}

// Only JSON integers pass; 3.0 is refused even though it is whole. min may be negative but max may
// not, since it is cast to unsigned below.
std::int64_t Whole(const json& value, const char* key, const Place& place, std::int64_t min,
                   std::int64_t max) {
  if (!value.is_number_integer()) place.Fail(std::string("\"") + key + "\" must be a whole number");
  // The parser keeps non-negative integers as unsigned 64-bit values. This test comes before the
  // signed conversion, which would turn 18446744073709551615 into -1 and let it pass a range that
  // includes -1.
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
    place.Fail(std::string("\"") + key + "\" out of range");
  const auto number = value.get<std::int64_t>();
  if (number < min || number > max)
    place.Fail(std::string("\"") + key + "\" out of range (" + std::to_string(min) + " to " +
               std::to_string(max) + ")");
  return number;
}

// A field without a fallback is mandatory. The fallback is returned without a range check, and a
// present value of the wrong type throws rather than using it. The narrowing cast keeps the value
// because min and max are 32-bit.
std::int32_t WholeField(const json& object, const char* key, const Place& place, std::int32_t min,
                        std::int32_t max, std::optional<std::int32_t> fallback = std::nullopt) {
  const json* value = Optional(object, key);
  if (!value) {
    if (!fallback) place.Fail(std::string("missing \"") + key + "\"");
    return *fallback;
  }
  return static_cast<std::int32_t>(Whole(*value, key, place, min, max));
}

// The bound limits the absolute value, so a caller that wants no negative numbers checks that
// itself, as Object does for sizes and Layer for opacity.
double Real(const json& value, const char* key, const Place& place, double bound) {
  if (!value.is_number()) place.Fail(std::string("\"") + key + "\" must be a number");
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::abs(number) > bound)
    place.Fail(std::string("\"") + key + "\" out of range");
  return number;
}

float Coordinate(const json& object, const char* key, const Place& place) {
  const json* value = Optional(object, key);
  if (!value) return 0.0f;
  return static_cast<float>(Real(*value, key, place, place.limits().maxCoordinate));
}

bool Flag(const json& object, const char* key, const Place& place, bool fallback) {
  const json* value = Optional(object, key);
  if (!value) return fallback;
  if (!value->is_boolean()) place.Fail(std::string("\"") + key + "\" must be true or false");
  return value->get<bool>();
}

// The required flag concerns only the key: a present but empty string passes. The length is in
// bytes, not characters, and is tested before the text is copied out.
std::string Text(const json& object, const char* key, const Place& place, bool required = false) {
  const json* value = Optional(object, key);
  if (!value) {
    if (required) place.Fail(std::string("missing \"") + key + "\"");
    return {};
  }
  if (!value->is_string()) place.Fail(std::string("\"") + key + "\" must be a string");
  const auto& text = value->get_ref<const std::string&>();
  if (text.size() > place.limits().maxString) place.Fail(std::string("\"") + key + "\" is too long");
  return text;
}

// The size is tested before callers loop or reserve, so their work stays within maxSize. The
// reference points into the document that Read holds until it returns.
const json& ArrayOf(const json& object, const char* key, const Place& place, std::int64_t maxSize) {
  const json& value = Required(object, key, place);
  if (!value.is_array()) place.Fail(std::string("\"") + key + "\" must be a list");
  if (static_cast<std::int64_t>(value.size()) > maxSize)
    place.Fail(std::string("too many entries in \"") + key + "\"");
  return value;
}

void MustBeObject(const json& value, const Place& place) {
  if (!value.is_object()) place.Fail("expected an object");
}

// ------------------------------------------------------------------------------------------------ parts
// Filled in while reading, checked at the end: object ids and the object properties that point at them.
struct Reading {
  std::unordered_set<std::int32_t> objectIds;
  // Runs across layers: the cap in ArrayOf bounds one layer's list, this one the sum.
  std::int32_t objectCount = 0;
  struct Pointer {
    std::int32_t target;
    std::string where;
  };
  std::vector<Pointer> pointers;
};

TiledProperty::Type PropertyType(const std::string& name, const Place& place) {
  static const std::pair<const char*, TiledProperty::Type> kTypes[] = {
      {"string", TiledProperty::Type::String}, {"int", TiledProperty::Type::Int},
      {"float", TiledProperty::Type::Float},   {"bool", TiledProperty::Type::Bool},
      {"color", TiledProperty::Type::Color},   {"file", TiledProperty::Type::File},
      {"object", TiledProperty::Type::Object}};
  for (const auto& [text, type] : kTypes)
    if (name == text) return type;
  place.Fail("unsupported property type " + Quoted(name));
}

// Reads the name first so that later errors can carry it. The type decides what "value" may hold:
// Int and Object become 64-bit whole numbers within 32-bit range, Float a double, Bool a bool, and
// the default case keeps strings, colours and files as text.
TiledProperty Property(const json& entry, const Place& outer, Reading& reading) {
  MustBeObject(entry, outer);
  TiledProperty property;
  property.name = Text(entry, "name", outer, true);
  const Place place = outer.In("property " + Quoted(property.name));
  property.type = PropertyType(Optional(entry, "type") ? Text(entry, "type", place) : "string", place);
  const json& value = Required(entry, "value", place);
  switch (property.type) {
    case TiledProperty::Type::Int:
      property.value = Whole(value, "value", place, INT32_MIN, INT32_MAX);
      break;
    case TiledProperty::Type::Object:
      property.value = Whole(value, "value", place, 0, INT32_MAX);
      // 0 means no object and is not recorded. Other targets wait in pointers because the object
      // may come later in the document.
      if (const auto target = std::get<std::int64_t>(property.value); target != 0)
        reading.pointers.push_back({static_cast<std::int32_t>(target), place.text()});
      break;
    case TiledProperty::Type::Float:
      property.value = Real(value, "value", place, 1.0e30);
      break;
    case TiledProperty::Type::Bool:
      if (!value.is_boolean()) place.Fail("\"value\" must be true or false");
      property.value = value.get<bool>();
      break;
    default:
      property.value = Text(entry, "value", place, true);
  }
  return property;
}

TiledProperties Properties(const json& owner, const Place& place, Reading& reading) {
  TiledProperties properties;
  if (!Optional(owner, "properties")) return properties;
  std::unordered_set<std::string> names;
  for (const json& entry : ArrayOf(owner, "properties", place, place.limits().maxProperties)) {
    TiledProperty property = Property(entry, place, reading);
    if (!names.insert(property.name).second) place.Fail("property " + Quoted(property.name) + " given twice");
    properties.Add(std::move(property));
  }
  return properties;
}

// The first match wins, so an object with both "polygon" and "gid" is a polygon. A "point" or
// "ellipse" set to false falls through, while for the other keys presence alone decides.
TiledObject::Shape ShapeOf(const json& entry, const Place& place) {
  if (Flag(entry, "point", place, false)) return TiledObject::Shape::Point;
  if (Flag(entry, "ellipse", place, false)) return TiledObject::Shape::Ellipse;
  if (Optional(entry, "polygon")) return TiledObject::Shape::Polygon;
  if (Optional(entry, "polyline")) return TiledObject::Shape::Polyline;
  if (Optional(entry, "gid")) return TiledObject::Shape::Tile;
  if (Optional(entry, "text")) return TiledObject::Shape::Text;
  return TiledObject::Shape::Rectangle;
}

std::vector<glm::vec2> Points(const json& entry, const char* key, const Place& place) {
  const json& list = ArrayOf(entry, key, place, place.limits().maxPoints);
  if (list.size() < 2) place.Fail(std::string("\"") + key + "\" needs at least two points");
  std::vector<glm::vec2> points;
  points.reserve(list.size());
  for (const json& point : list) {
    MustBeObject(point, place);
    points.emplace_back(Coordinate(point, "x", place), Coordinate(point, "y", place));
  }
  return points;
}

TiledObject Object(const json& entry, const Place& layer, Reading& reading) {
  MustBeObject(entry, layer);
  TiledObject object;
  object.id = WholeField(entry, "id", layer, 1, INT32_MAX);
  object.name = Text(entry, "name", layer);
  const Place place = layer.In("object " + std::to_string(object.id) +
                               (object.name.empty() ? "" : " " + Quoted(object.name)));
  // Both the ids and the count live in Reading, so a repeated id is caught across layers as well.
  // With maxObjects at 65536 the 65537th object throws.
  if (!reading.objectIds.insert(object.id).second) place.Fail("object id used twice");
  if (++reading.objectCount > place.limits().maxObjects) place.Fail("too many objects in the map");
  // Tiled 1.9 renamed the object's "type" to "class"; either may be present.
  object.type = Optional(entry, "class") ? Text(entry, "class", place) : Text(entry, "type", place);
  object.shape = ShapeOf(entry, place);
  object.position = {Coordinate(entry, "x", place), Coordinate(entry, "y", place)};
  object.size = {Coordinate(entry, "width", place), Coordinate(entry, "height", place)};
  if (object.size.x < 0.0f || object.size.y < 0.0f) place.Fail("negative size");
  object.rotation = static_cast<float>(
      Optional(entry, "rotation") ? Real(entry["rotation"], "rotation", place, 1.0e6) : 0.0);
  object.visible = Flag(entry, "visible", place, true);
  if (object.shape == TiledObject::Shape::Polygon) object.points = Points(entry, "polygon", place);
  if (object.shape == TiledObject::Shape::Polyline) object.points = Points(entry, "polyline", place);
  if (object.shape == TiledObject::Shape::Tile)
    object.gid = static_cast<std::uint32_t>(Whole(entry["gid"], "gid", place, 0, UINT32_MAX));
  object.properties = Properties(entry, place, reading);
  return object;
}

// What a group hands to its children. The defaults are the neutral values for top-level layers: no
// prefix, no shift, full opacity, visible, depth 0.
struct Inherited {
  std::string prefix;
  glm::vec2 offset{0.0f, 0.0f};
  float opacity = 1.0f;
  bool visible = true;
  std::int32_t depth = 0;
};

void Tiles(const json& entry, TiledLayer& layer, const TiledMap& map, const Place& place) {
  if (Optional(entry, "chunks")) place.Fail("infinite maps are not supported");
  if (const json* encoding = Optional(entry, "encoding"); encoding && *encoding != "csv")
    place.Fail("tile data must be saved as CSV (plain lists), not " + encoding->dump());
  if (Optional(entry, "compression") && entry["compression"] != "")
    place.Fail("compressed tile data is not supported");
  layer.width = WholeField(entry, "width", place, 1, map.width);
  layer.height = WholeField(entry, "height", place, 1, map.height);
  const std::int64_t count = std::int64_t{layer.width} * layer.height;
  const json& data = ArrayOf(entry, "data", place, count);
  // ArrayOf has already refused too many entries, so this catches too few; TileAt relies on the
  // exact count for its index.
  if (static_cast<std::int64_t>(data.size()) != count)
    place.Fail("\"data\" holds " + std::to_string(data.size()) + " tiles, expected " + std::to_string(count));
  layer.tiles.reserve(data.size());
  for (const json& value : data) {
    const auto gid = static_cast<std::uint32_t>(Whole(value, "data", place, 0, UINT32_MAX));
    // Flags are stripped for the lookup while the stored id keeps them: 2147483653 is 0x80000005,
    // looked up as tile 5 and stored unchanged.
    const std::uint32_t plain = gid & ~TiledLayer::kFlipMask;
    if (plain != 0 && !map.TilesetOf(plain))
      place.Fail("tile id " + std::to_string(plain) + " belongs to no tileset");
    layer.tiles.push_back(gid);
  }
}

void Layers(const json& owner, const Inherited& inherited, TiledMap& map, const Place& place,
            Reading& reading);

// Folds the inherited values into the entry before looking at its type, so a group can pass the
// results straight on. A group "Arena" at offset (10, 0) and opacity 0.5 with a child "Nav" at (5,
// 2) and 0.5 gives "Arena/Nav" at (15, 2) and 0.25. A layer joins the map only as the last step,
// once it is complete.
void Layer(const json& entry, const Inherited& inherited, TiledMap& map, const Place& outer,
           Reading& reading) {
  MustBeObject(entry, outer);
  TiledLayer layer;
  layer.name = inherited.prefix + Text(entry, "name", outer);
  const Place place = outer.In("layer " + Quoted(layer.name));
  layer.id = WholeField(entry, "id", place, 0, INT32_MAX, 0);
  layer.visible = inherited.visible && Flag(entry, "visible", place, true);
  layer.opacity =
      inherited.opacity *
      static_cast<float>(Optional(entry, "opacity") ? Real(entry["opacity"], "opacity", place, 1.0) : 1.0);
  if (layer.opacity < 0.0f) place.Fail("\"opacity\" out of range");
  layer.offset =
      inherited.offset + glm::vec2{Coordinate(entry, "offsetx", place), Coordinate(entry, "offsety", place)};
  // A group's properties are read too, so errors in them throw and their object references are
  // checked, but they are dropped with the group.
  layer.properties = Properties(entry, place, reading);
  const std::string type = Text(entry, "type", place, true);
  if (type == "group") {
    // Top-level groups have depth 0, so with a maximum of 8, eight groups may nest and the ninth
    // throws. This bounds the recursion.
    if (inherited.depth >= place.limits().maxGroupDepth) place.Fail("groups nested too deep");
    Layers(entry, {layer.name + "/", layer.offset, layer.opacity, layer.visible, inherited.depth + 1}, map,
           place, reading);
    return;
  }
  if (static_cast<std::int32_t>(map.layers.size()) >= place.limits().maxLayers) place.Fail("too many layers");
  if (type == "tilelayer") {
    layer.kind = TiledLayer::Kind::Tiles;
    Tiles(entry, layer, map, place);
  } else if (type == "objectgroup") {
    layer.kind = TiledLayer::Kind::Objects;
    for (const json& object : ArrayOf(entry, "objects", place, place.limits().maxObjects))
      layer.objects.push_back(Object(object, place, reading));
  } else if (type == "imagelayer") {
    layer.kind = TiledLayer::Kind::Image;
  } else {
    place.Fail("unknown layer type " + Quoted(type));
  }
  map.layers.push_back(std::move(layer));
}

void Layers(const json& owner, const Inherited& inherited, TiledMap& map, const Place& place,
            Reading& reading) {
  for (const json& entry : ArrayOf(owner, "layers", place, place.limits().maxLayers))
    Layer(entry, inherited, map, place, reading);
}

// For an embedded tileset firstGid plus tileCount is at most 134217728 + 1048576, below 2^28 where
// kFlipMask begins, so its ids never clash with flip flags.
TiledTileset Tileset(const json& entry, const Place& outer) {
  MustBeObject(entry, outer);
  TiledTileset tileset;
  tileset.firstGid = WholeField(entry, "firstgid", outer, 1, 1 << 27);
  const Place place = outer.In("tileset at id " + std::to_string(tileset.firstGid));
  tileset.source = Text(entry, "source", place);
  // tileCount stays 0 here, which is why CheckTilesets and TilesetOf look at source before using
  // it.
  if (!tileset.source.empty()) return tileset;  // the tiles are described in another file
  const std::int32_t pixels = place.limits().maxTilePixels;
  tileset.name = Text(entry, "name", place);
  tileset.image = Text(entry, "image", place);
  tileset.tileWidth = WholeField(entry, "tilewidth", place, 1, pixels);
  tileset.tileHeight = WholeField(entry, "tileheight", place, 1, pixels);
  tileset.tileCount = WholeField(entry, "tilecount", place, 0, 1 << 20);
  tileset.columns = WholeField(entry, "columns", place, 0, 1 << 20);
  tileset.spacing = WholeField(entry, "spacing", place, 0, pixels, 0);
  tileset.margin = WholeField(entry, "margin", place, 0, pixels, 0);
  return tileset;
}

TiledMap::Orientation OrientationOf(const std::string& name, const Place& place) {
  if (name == "orthogonal") return TiledMap::Orientation::Orthogonal;
  if (name == "isometric") return TiledMap::Orientation::Isometric;
  if (name == "staggered") return TiledMap::Orientation::Staggered;
  if (name == "hexagonal") return TiledMap::Orientation::Hexagonal;
  place.Fail("unknown orientation " + Quoted(name));
}

void CheckTilesets(const std::vector<TiledTileset>& tilesets, const Place& place) {
  for (std::size_t i = 1; i < tilesets.size(); ++i) {
    const TiledTileset& before = tilesets[i - 1];
    if (tilesets[i].firstGid <= before.firstGid)
      place.Fail("tilesets must be listed by increasing \"firstgid\"");
    // An embedded tileset at id 1 with 100 tiles uses ids 1 to 100, so the next may start at 101
    // but not at 100. The end of an external one is unknown and not tested.
    if (before.source.empty() && std::int64_t{before.firstGid} + before.tileCount > tilesets[i].firstGid)
      place.Fail("tileset at id " + std::to_string(before.firstGid) + " overlaps the next one");
  }
}

}  // namespace

TiledMap TiledMapReader::Read(std::string_view text, const std::string& fileName, const Limits& limits) {
  const Place place(fileName, limits);
  if (text.size() > limits.maxFileBytes) place.Fail("file too large");
  // The last argument turns off the parser's exceptions; broken text gives a discarded value,
  // reported as a LoadError like the rest.
  const json document = json::parse(text.begin(), text.end(), nullptr, false);
  if (document.is_discarded()) place.Fail("not valid JSON");
  MustBeObject(document, place);
  if (const json* type = Optional(document, "type"); type && *type != "map") place.Fail("not a Tiled map");
  if (Flag(document, "infinite", place, false)) place.Fail("infinite maps are not supported");

  TiledMap map;
  map.fileName = fileName;
  map.orientation = OrientationOf(Text(document, "orientation", place, true), place);
  map.width = WholeField(document, "width", place, 1, limits.maxSide);
  map.height = WholeField(document, "height", place, 1, limits.maxSide);
  map.tileWidth = WholeField(document, "tilewidth", place, 1, limits.maxTilePixels);
  map.tileHeight = WholeField(document, "tileheight", place, 1, limits.maxTilePixels);
  if (Optional(document, "tilesets"))
    for (const json& entry : ArrayOf(document, "tilesets", place, limits.maxTilesets))
      map.tilesets.push_back(Tileset(entry, place));
  // Must come before Layers, whose tile checks look ids up in map.tilesets.
  CheckTilesets(map.tilesets, place);

  Reading reading;
  map.properties = Properties(document, place, reading);
  Layers(document, {}, map, place, reading);
  // Possible only now that the ids from every layer are known. The stored text already starts with
  // the file name, so the error is thrown directly; place.Fail would add the name again.
  for (const Reading::Pointer& pointer : reading.pointers)
    if (!reading.objectIds.contains(pointer.target))
      throw LoadError(pointer.where + ": refers to object " + std::to_string(pointer.target) +
                      ", which does not exist");
  return map;
}

TiledMap TiledMapReader::Load(const std::filesystem::path& path, const Limits& limits) {
  const std::string name = path.filename().string();
  std::ifstream file(path, std::ios::binary);
  if (!file) throw LoadError(name + ": cannot open " + path.string());
  std::string text;
  std::vector<char> buffer(64 * 1024);
  // The last read usually comes up short and sets the fail bit, so gcount keeps its bytes from
  // being lost; the next read yields 0 and ends the loop.
  while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || file.gcount() > 0) {
    text.append(buffer.data(), static_cast<std::size_t>(file.gcount()));
    // Tested per chunk, so a huge file stops within 64 KiB past the limit rather than being read
    // whole.
    if (text.size() > limits.maxFileBytes) throw LoadError(name + ": file too large");
  }
  return Read(text, name, limits);
}

}  // namespace Engine
