/*
 * Maps between tile coordinates and a world whose y axis points up, and turns tile layers and map
 * objects into convex, counter-clockwise polygons in that world. The map's centre is the world
 * origin and one tile is one unit wide. Regions and outlines both go through TileToWorld and end
 * in Convex, which fixes the winding and returns an empty polygon for a shape it rejects.
 */
#include "engine/tiled/TiledIsometric.h"

#include <algorithm>
#include <cmath>

#include "engine/core/LoadError.h"

namespace Engine {

namespace {

// Positive when b lies counter-clockwise of a, with y pointing up.
float Cross(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

float SignedArea(const TiledIsometric::Polygon& polygon) {
  float area = 0.0f;
  // The modulo closes the outline from the last point back to the first. The sum is positive for
  // counter-clockwise order.
  for (std::size_t i = 0; i < polygon.size(); ++i)
    area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return area * 0.5f;
}

// Counter-clockwise, or empty when the outline has no area or is not convex.
TiledIsometric::Polygon Convex(TiledIsometric::Polygon polygon) {
  if (polygon.size() < 3) return {};
  const float area = SignedArea(polygon);
  // Written as a negated comparison so that a NaN area is rejected as well.
  if (!(std::abs(area) > 1e-6f)) return {};
  // With the winding settled first, the convexity test below needs to look for only one sign.
  if (area < 0.0f) std::reverse(polygon.begin(), polygon.end());
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()],
                    c = polygon[(i + 2) % polygon.size()];
    // A right turn means a dent. The small tolerance lets points on a straight edge through
    // despite rounding.
    if (Cross(b - a, c - b) < -1e-6f) return {};
  }
  return polygon;
}

}  // namespace

TiledIsometric::TiledIsometric(const TiledMap& map)
    : half_(static_cast<float>(map.width) * 0.5f, static_cast<float>(map.height) * 0.5f),
      heightRatio_(static_cast<float>(map.tileHeight) / static_cast<float>(map.tileWidth)),
      tileHeightPixels_(static_cast<float>(map.tileHeight)),
      tileWidthPixels_(static_cast<float>(map.tileWidth)) {
  if (map.orientation != TiledMap::Orientation::Isometric)
    throw LoadError(map.fileName + ": not an isometric map");
}

glm::vec2 TiledIsometric::TileToWorld(glm::vec2 tile) const {
  // With 64 by 32 pixel tiles on a 10 by 10 map, tile (6, 5) is (1, 0) from the centre and lands
  // at (0.5, -0.25).
  const glm::vec2 centred = tile - half_;
  return {(centred.x - centred.y) * 0.5f, -(centred.x + centred.y) * heightRatio_ * 0.5f};
}

glm::vec2 TiledIsometric::WorldToTile(glm::vec2 world) const {
  // Solves TileToWorld backwards: (0.5, -0.25) with ratio 0.5 gives difference 1 and sum 1, so (1,
  // 0) from the centre and tile (6, 5) again.
  const float difference = world.x * 2.0f;           // u − v
  const float sum = -world.y * 2.0f / heightRatio_;  // u + v
  return glm::vec2{(sum + difference) * 0.5f, (sum - difference) * 0.5f} + half_;
}

glm::vec2 TiledIsometric::ObjectToWorld(glm::vec2 pixels, const TiledLayer& layer) const {
  // The layer offset is in screen pixels with y down. Both axes are divided by the tile width
  // because that is one world unit, and y changes sign.
  const glm::vec2 shift{layer.offset.x / tileWidthPixels_, -layer.offset.y / tileWidthPixels_};
  // Object pixels run along the grid axes, where one tile measures its height on both: with 32
  // pixel high tiles, (64, 32) is tile (2, 1).
  return TileToWorld(pixels / tileHeightPixels_) + shift;
}

TiledIsometric::Polygon TiledIsometric::GridRectangle(glm::vec2 from, glm::vec2 to,
                                                      const TiledLayer& layer) const {
  const glm::vec2 shift{layer.offset.x / tileWidthPixels_, -layer.offset.y / tileWidthPixels_};
  // These corners run clockwise once y is flipped, so Convex reverses them. A rectangle without
  // area comes back empty.
  return Convex({TileToWorld(from) + shift, TileToWorld({to.x, from.y}) + shift, TileToWorld(to) + shift,
                 TileToWorld({from.x, to.y}) + shift});
}

std::vector<TiledIsometric::Polygon> TiledIsometric::TileRegions(const TiledLayer& layer) const {
  // Greedy cover: the first uncovered tile in row order starts a run along its row, which then grows
  // over the following rows while they hold the same uncovered run.
  std::vector<bool> covered(layer.tiles.size(), false);
  const auto index = [&layer](std::int32_t c, std::int32_t r) {
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(layer.width) + static_cast<std::size_t>(c);
  };
  const auto open = [&](std::int32_t c, std::int32_t r) {
    // Tile value 0 counts as empty.
    return layer.TileAt(c, r) != 0 && !covered[index(c, r)];
  };
  std::vector<Polygon> regions;
  for (std::int32_t row = 0; row < layer.height; ++row)
    for (std::int32_t column = 0; column < layer.width; ++column) {
      if (!open(column, row)) continue;
      // With rows 110 and 111, the run at (0, 0) covers columns 0 to 1 and grows into the second
      // row, giving (0, 0) to (2, 2); the tile at (2, 1) then forms its own region.
      std::int32_t end = column;
      while (end < layer.width && open(end, row)) ++end;
      std::int32_t bottom = row + 1;
      const auto rowIsOpen = [&](std::int32_t r) {
        for (std::int32_t c = column; c < end; ++c)
          if (!open(c, r)) return false;
        return true;
      };
      while (bottom < layer.height && rowIsOpen(bottom)) ++bottom;
      // Marking the whole block keeps later runs from overlapping it.
      for (std::int32_t r = row; r < bottom; ++r)
        for (std::int32_t c = column; c < end; ++c) covered[index(c, r)] = true;
      // end and bottom are one past the last tile, which makes them the far corner of the block.
      regions.push_back(GridRectangle({static_cast<float>(column), static_cast<float>(row)},
                                      {static_cast<float>(end), static_cast<float>(bottom)}, layer));
    }
  return regions;
}

TiledIsometric::Polygon TiledIsometric::ObjectOutline(const TiledObject& object,
                                                      const TiledLayer& layer) const {
  // Tiled turns isometric objects on screen, about a point that is not on the grid; we author none.
  if (object.rotation != 0.0f) return {};
  std::vector<glm::vec2> local;
  if (object.shape == TiledObject::Shape::Rectangle) {
    local = {{0.0f, 0.0f}, {object.size.x, 0.0f}, object.size, {0.0f, object.size.y}};
  } else if (object.shape == TiledObject::Shape::Polygon) {
    // Polygon points are relative to the object's position, which is added below.
    local = object.points;
  } else {
    return {};
  }
  Polygon outline;
  outline.reserve(local.size());
  for (const glm::vec2 point : local) outline.push_back(ObjectToWorld(object.position + point, layer));
  // A concave outline comes back empty, just like a rotated or unsupported object, so callers must
  // expect an empty polygon.
  return Convex(std::move(outline));
}

}  // namespace Engine
