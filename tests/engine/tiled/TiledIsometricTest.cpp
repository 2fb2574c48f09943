/*
 * Checks how isometric grid tiles and object pixels turn into world units, and which polygons come
 * out of tile layers and objects. Map() and Layer() build small inputs in memory, so no map file
 * is read. ExpectNear() compares projected points, while Area() judges polygons by signed area,
 * which covers their size and winding together. On the 4 × 4 map used for the points, tile (c, r)
 * lands at ((c - r) / 2, (4 - c - r) / 4) with y pointing up.
 */
#include "engine/tiled/TiledIsometric.h"

#include <gtest/gtest.h>

#include "engine/core/LoadError.h"

namespace {

using Engine::TiledIsometric;
using Engine::TiledLayer;
using Engine::TiledMap;
using Engine::TiledObject;

TiledMap Map(std::int32_t width, std::int32_t height) {
  TiledMap map;
  map.fileName = "Iso.json";
  map.orientation = TiledMap::Orientation::Isometric;
  map.width = width;
  map.height = height;
  map.tileWidth = 128;
  map.tileHeight = 64;
  return map;
}

TiledLayer Layer(std::int32_t width, std::int32_t height, std::vector<std::uint32_t> tiles) {
  TiledLayer layer;
  layer.width = width;
  layer.height = height;
  layer.tiles = std::move(tiles);
  return layer;
}

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

// Shoelace formula: the modulo joins the last corner back to the first, and half the summed cross
// products is the area. With y up the result is positive for counter-clockwise corners and
// negative for clockwise ones.
float Area(const TiledIsometric::Polygon& polygon) {
  float area = 0.0f;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    area += a.x * b.y - a.y * b.x;
  }
  return area * 0.5f;
}

TEST(TiledIsometricTest, TilesAreOneUnitWideDiamondsAroundTheMapCentre) {
  const TiledIsometric iso(Map(4, 4));
  ExpectNear(iso.TileToWorld({2, 2}), {0, 0});   // the map centre
  ExpectNear(iso.TileToWorld({0, 0}), {0, 1});   // the top corner
  ExpectNear(iso.TileToWorld({4, 0}), {2, 0});   // the right corner: columns run down-right
  ExpectNear(iso.TileToWorld({0, 4}), {-2, 0});  // the left corner: rows run down-left
  ExpectNear(iso.TileToWorld({1, 0}) - iso.TileToWorld({0, 1}), {1, 0});     // a diamond is 1 unit wide
  ExpectNear(iso.TileToWorld({0, 0}) - iso.TileToWorld({1, 1}), {0, 0.5f});  // and half a unit tall
  ExpectNear(iso.TileCentre(0, 0), {0, 0.75f});
  // (7, -2) lies outside the 4 × 4 grid. It goes to world (4.5, -0.25) and has to come back
  // unchanged, so neither direction may clamp to the map.
  for (const glm::vec2 tile : {glm::vec2{0.3f, 3.9f}, glm::vec2{7, -2}})
    ExpectNear(iso.WorldToTile(iso.TileToWorld(tile)), tile);
  // Object pixels count tile heights along both grid axes; a layer offset shifts on screen.
  TiledLayer layer;
  ExpectNear(iso.ObjectToWorld({64, 128}, layer), iso.TileToWorld({1, 2}));
  // Unlike object pixels, the offset is measured on screen: 128 pixels are one tile width, so 1
  // unit right, and 64 pixels are half a unit down, because screen y grows downwards.
  layer.offset = {128, 64};
  ExpectNear(iso.ObjectToWorld({64, 128}, layer), iso.TileToWorld({1, 2}) + glm::vec2{1, -0.5f});
}

TEST(TiledIsometricTest, OnlyIsometricMapsProject) {
  TiledMap map = Map(2, 2);
  map.orientation = TiledMap::Orientation::Orthogonal;
  // The braces matter: with parentheses the statement would declare a new variable called map
  // instead of projecting this one.
  EXPECT_THROW(TiledIsometric{map}, Engine::LoadError);
}

TEST(TiledIsometricTest, TileRegionsCoverExactlyTheTiles) {
  // 1 1 0 1
  // 1 1 0 0
  // 0 1 1 1
  const TiledIsometric iso(Map(4, 3));
  const TiledLayer layer = Layer(4, 3, {1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1});
  const auto regions = iso.TileRegions(layer);
  ASSERT_EQ(regions.size(), 3u);  // the 2×2 block, the lone tile and the bottom run
  float total = 0.0f;
  for (const auto& region : regions) {
    ASSERT_EQ(region.size(), 4u);
    EXPECT_GT(Area(region), 0.0f);  // counter-clockwise
    total += Area(region);
  }
  // One diamond has half the area of its 1 × 0.5 box. The regions add up to 1 + 0.25 + 0.75 = 2,
  // and an overlap or a gap would change that sum.
  EXPECT_NEAR(total, 8 * 0.25f, 1e-5f);  // eight diamonds of 1 × 0.5 units
  EXPECT_TRUE(iso.TileRegions(Layer(4, 3, std::vector<std::uint32_t>(12, 0))).empty());
}

TEST(TiledIsometricTest, ObjectOutlinesOfRectanglesAndConvexPolygonsOnly) {
  const TiledIsometric iso(Map(4, 4));
  const TiledLayer layer;
  TiledObject box;
  box.position = {64, 64};
  box.size = {128, 64};  // two tiles along columns, one along rows
  const auto outline = iso.ObjectOutline(box, layer);
  ASSERT_EQ(outline.size(), 4u);
  EXPECT_NEAR(Area(outline), 2 * 0.25f, 1e-5f);

  TiledObject triangle;
  triangle.shape = TiledObject::Shape::Polygon;
  triangle.points = {{0, 0}, {64, 0}, {0, 64}};
  EXPECT_EQ(iso.ObjectOutline(triangle, layer).size(), 3u);
  TiledObject dent = triangle;
  // (16, 16) lies inside the triangle's long edge, where x + y = 64, so it makes an inward corner
  // and the shape is no longer convex.
  dent.points = {{0, 0}, {64, 0}, {16, 16}, {0, 64}};
  EXPECT_TRUE(iso.ObjectOutline(dent, layer).empty());
  TiledObject turned = box;
  turned.rotation = 30;
  EXPECT_TRUE(iso.ObjectOutline(turned, layer).empty());
  TiledObject flat = box;
  flat.size.y = 0;
  EXPECT_TRUE(iso.ObjectOutline(flat, layer).empty());
  TiledObject point;
  point.shape = TiledObject::Shape::Point;
  EXPECT_TRUE(iso.ObjectOutline(point, layer).empty());
}

}  // namespace
