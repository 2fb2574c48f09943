#pragma once
// Engine::TiledMapReader: reads a map saved by the Tiled editor in its JSON format (finite maps, tile data
// as plain arrays, embedded or external tilesets) into a TiledMap.
//
// Maps come from outside, so nothing in them is trusted: every size, count and string is bounded (see
// Limits), every number must be finite, and references between objects are checked. A bad map throws
// one Engine::LoadError whose message names the file, the layer and the object (id and name) being read
// and what is wrong; it never crashes nor allocates beyond the bounds.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/tiled/TiledMap.h"

namespace Engine {

class TiledMapReader {
 public:
  struct Limits {
    std::size_t maxFileBytes = 16u << 20;
    std::int32_t maxSide = 1024;        // tiles along either axis
    std::int32_t maxTilePixels = 4096;  // tile width or height
    std::int32_t maxLayers = 256;       // after flattening groups
    std::int32_t maxGroupDepth = 8;
    std::int32_t maxObjects = 65536;   // in the whole map
    std::int32_t maxPoints = 1024;     // of one polygon or polyline
    std::int32_t maxProperties = 256;  // of one map, layer or object
    std::int32_t maxTilesets = 64;
    std::size_t maxString = 4096;  // bytes of a name, type or property value
    double maxCoordinate = 1.0e7;  // absolute value of any position, size or offset
  };

  [[nodiscard]] static TiledMap Read(std::string_view text, const std::string& fileName,
                                     const Limits& limits);
  [[nodiscard]] static TiledMap Read(std::string_view text, const std::string& fileName) {
    return Read(text, fileName, Limits{});
  }
  // Reads the file at `path`; its name (without folders) names it in errors.
  [[nodiscard]] static TiledMap Load(const std::filesystem::path& path, const Limits& limits);
  [[nodiscard]] static TiledMap Load(const std::filesystem::path& path) { return Load(path, Limits{}); }
};

}  // namespace Engine
