#pragma once
// Engine::TiledLayer: a tile layer or an object layer of a Tiled map. Group layers are flattened by the
// reader: their children come in file order, named "Group/Child", with the group's offset, opacity and
// visibility folded in.
//
// A tile layer has width × height global tile ids (row by row, flip flags in the top bits, 0 for no
// tile); an object layer has its objects in file order. Image layers keep only their name and flags.
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/tiled/TiledObject.h"
#include "engine/tiled/TiledProperties.h"

namespace Engine {

struct TiledLayer {
  enum class Kind : std::int32_t { Tiles = 0, Objects, Image };
  // Tiled stores flips and rotations in the top bits of a tile id.
  static constexpr std::uint32_t kFlipMask = 0xF0000000u;

  std::int32_t id = 0;
  std::string name;
  Kind kind = Kind::Tiles;
  bool visible = true;
  float opacity = 1.0f;
  glm::vec2 offset{0.0f, 0.0f};  // pixels on screen
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint32_t> tiles;
  std::vector<TiledObject> objects;
  TiledProperties properties;

  // The tile id at (column, row) without its flip flags; 0 outside the layer.
  [[nodiscard]] std::uint32_t TileAt(std::int32_t column, std::int32_t row) const {
    if (column < 0 || row < 0 || column >= width || row >= height) return 0;
    return tiles[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(column)] &
           ~kFlipMask;
  }
};

}  // namespace Engine
