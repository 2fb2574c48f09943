#pragma once
// MapChecker: the checks an arena map must pass before it ships, since fighters spawn on any waypoint
// and bots walk links both ways. Waypoints as NavMapGraph reads them; walls are the tiles of every
// tile layer and the outlines of every object layer whose bool property "walls" is true; the floor is
// the tiles of every tile layer whose bool property "floor" is true.
//
// Problems found: a node's disc (its radius) touching a wall or leaving the floor, a node without
// links, a link whose line crosses a wall, a link without its way back, a node that cannot reach every other,
// and an object property "tutorialSpawnNode", "destinationNode" or "firstNavNode" (of the map or any object)
// that does not name a NavNode, and, given the arena's placements (Engine::TiledPlacements), a placed object
// without a property its class requires ("destinationNode" on a Chest, "firstNavNode" on a fly or spider
// spawner). Each problem is one line naming the file and the object.
#include <string>
#include <vector>

#include "engine/tiled/TiledIsometric.h"
#include "engine/tiled/TiledMap.h"
#include "engine/tiled/TiledPlacements.h"
#include "game/pathfinding/NavMapGraph.h"

class MapChecker {
 public:
  struct Report {
    std::vector<std::string> problems;
    std::size_t nodes = 0;
    std::size_t links = 0;
    std::size_t wallShapes = 0;
  };

  // Throws Engine::LoadError when the map cannot be read as an arena at all.
  [[nodiscard]] static Report Check(const Engine::TiledMap& map,
                                    const Engine::TiledPlacements* placements = nullptr);

 private:
  using Polygon = Engine::TiledIsometric::Polygon;
  static void CheckDiscs(const Engine::TiledMap& map, const Engine::TiledIsometric& iso,
                         const Game::Pathfinding::NavMapGraph& nav, const std::vector<Polygon>& walls,
                         Report& report);
  static void CheckLinks(const Engine::TiledMap& map, const Game::Pathfinding::NavMapGraph& nav,
                         const std::vector<Polygon>& walls, Report& report);
  static void CheckReach(const Engine::TiledMap& map, const Game::Pathfinding::NavMapGraph& nav,
                         Report& report);
  static void CheckNodeReferences(const Engine::TiledMap& map, const Game::Pathfinding::NavMapGraph& nav,
                                  Report& report);
};
