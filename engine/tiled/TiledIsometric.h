#pragma once
// Engine::TiledIsometric: how an isometric Tiled map lies in the world.
//
// The world is the screen plane in world units, +x right and +y up. A tile is a 2:1 diamond (Tiled's
// tile width × tile height in pixels) and is exactly 1 world unit wide, so a 128 × 64 pixel tile is
// 1 × 0.5 units, matching sprites drawn at 128 pixels per unit. Tile column c runs down-right on screen
// and row r down-left. The centre of the map's diamond is the world origin.
//
// For a point at fractional tile coordinates (c, r) in a map of W × H tiles, with u = c − W/2 and
// v = r − H/2:   world.x = (u − v) / 2,   world.y = −(u + v) · (tileHeight / tileWidth) / 2.
// The diamond of tile (c, r) spans (c, r) to (c + 1, r + 1); its centre is (c + ½, r + ½).
// Tiled measures object positions of isometric maps in pixels along both grid axes, one tile being
// tileHeight pixels on either axis: (x, y) pixels are tile coordinates (x / tileHeight, y / tileHeight).
// A layer's pixel offset is a screen shift: it moves its contents by (dx, −dy) / tileWidth units.
#include <array>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/tiled/TiledMap.h"

namespace Engine {

class TiledIsometric {
 public:
  // A convex outline in world units, counter-clockwise.
  using Polygon = std::vector<glm::vec2>;

  // Throws LoadError (naming the map file) unless the map is isometric.
  explicit TiledIsometric(const TiledMap& map);

  [[nodiscard]] glm::vec2 TileToWorld(glm::vec2 tile) const;
  [[nodiscard]] glm::vec2 WorldToTile(glm::vec2 world) const;
  [[nodiscard]] glm::vec2 ObjectToWorld(glm::vec2 pixels, const TiledLayer& layer) const;
  [[nodiscard]] glm::vec2 TileCentre(std::int32_t column, std::int32_t row) const {
    return TileToWorld({static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f});
  }

  // The non-empty tiles of a tile layer as few convex outlines: tiles are merged into grid rectangles
  // (each a parallelogram on screen), which together cover exactly the layer's tiles.
  [[nodiscard]] std::vector<Polygon> TileRegions(const TiledLayer& layer) const;
  // The outline of a rectangle or a convex polygon object in world units (a rectangle lies along the
  // grid, so it is a parallelogram on screen). Answers an empty outline for other shapes (points,
  // ellipses, polylines, tiles, text), for rotated objects, for a rectangle without area and for a
  // polygon that is not convex.
  [[nodiscard]] Polygon ObjectOutline(const TiledObject& object, const TiledLayer& layer) const;

 private:
  [[nodiscard]] Polygon GridRectangle(glm::vec2 from, glm::vec2 to, const TiledLayer& layer) const;
  glm::vec2 half_;     // half the map size in tiles
  float heightRatio_;  // tileHeight / tileWidth
  float tileHeightPixels_;
  float tileWidthPixels_;
};

}  // namespace Engine
