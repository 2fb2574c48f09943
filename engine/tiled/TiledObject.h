#pragma once
// Engine::TiledObject: one object of a Tiled object layer, in the map's own object coordinates (pixels;
// for isometric maps both axes count tile heights along the tile grid, see TiledIsometric).
//
// `points` are relative to `position` and non-empty only for polygons and polylines. Ids are unique
// within a map and above 0.
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/tiled/TiledProperties.h"

namespace Engine {

struct TiledObject {
  enum class Shape : std::int32_t { Rectangle = 0, Point, Ellipse, Polygon, Polyline, Tile, Text };
  std::int32_t id = 0;
  std::string name;
  std::string type;  // Tiled's "class" (called "type" before Tiled 1.9)
  Shape shape = Shape::Rectangle;
  glm::vec2 position{0.0f, 0.0f};
  glm::vec2 size{0.0f, 0.0f};
  float rotation = 0.0f;  // degrees, clockwise on screen as Tiled shows it
  std::uint32_t gid = 0;  // tile objects only, flip flags included
  bool visible = true;
  std::vector<glm::vec2> points;
  TiledProperties properties;
};

}  // namespace Engine
