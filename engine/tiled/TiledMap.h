#pragma once
// Engine::TiledMap: a whole Tiled map as plain data, as TiledMapReader produced it from a checked file.
//
// Invariants the reader guarantees: the size and tile size are positive and bounded; every tile layer
// has exactly width × height ids and every id (flags removed) is 0 or belongs to a tileset; object ids
// are unique; every object property names an existing object or none.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tiled/TiledLayer.h"
#include "engine/tiled/TiledProperties.h"

namespace Engine {

struct TiledTileset {
  std::int32_t firstGid = 1;
  std::string name;
  std::string source;  // an external tileset file, relative to the map; empty when embedded
  std::string image;   // the embedded tileset's image, relative to the map
  std::int32_t tileWidth = 0;
  std::int32_t tileHeight = 0;
  std::int32_t tileCount = 0;
  std::int32_t columns = 0;
  std::int32_t spacing = 0;
  std::int32_t margin = 0;
};

class TiledMap {
 public:
  enum class Orientation : std::int32_t { Orthogonal = 0, Isometric, Staggered, Hexagonal };

  std::string fileName;
  Orientation orientation = Orientation::Orthogonal;
  std::int32_t width = 0;  // in tiles
  std::int32_t height = 0;
  std::int32_t tileWidth = 0;  // in pixels
  std::int32_t tileHeight = 0;
  std::vector<TiledLayer> layers;
  std::vector<TiledTileset> tilesets;
  TiledProperties properties;

  [[nodiscard]] const TiledLayer* FindLayer(std::string_view name) const;
  [[nodiscard]] const TiledObject* FindObject(std::int32_t id) const;
  // The first object with this name, over all object layers in order.
  [[nodiscard]] const TiledObject* FindObject(std::string_view name) const;
  // Every object of this class (type), over all object layers in order.
  [[nodiscard]] std::vector<const TiledObject*> ObjectsOfType(std::string_view type) const;
  // The tileset a tile id (flags removed) belongs to; none for 0 or an unknown id.
  [[nodiscard]] const TiledTileset* TilesetOf(std::uint32_t gid) const;
};

}  // namespace Engine
