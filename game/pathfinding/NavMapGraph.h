#pragma once
// Game::Pathfinding::NavMapGraph: the waypoints authored in an isometric Tiled map, as a NavGraph.
//
// How arenas author waypoints: a point object of class "NavNode" (any object layer) with a float (or
// int) property "radius" in world units above 0, and object properties "neighbour0", "neighbour1", …
// naming its neighbours, taken in the order of their numbers (empty ones are allowed, as are repeats
// and the node itself, which add no link). Node numbers follow the map's object order. A neighbour
// that is not a NavNode, a missing radius or a badly named neighbour property is a LoadError naming the
// file and the object.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/tiled/TiledMap.h"
#include "game/pathfinding/NavGraph.h"

namespace Game::Pathfinding {

class NavMapGraph {
 public:
  static constexpr const char* kNodeType = "NavNode";
  // What a node keeps of its map object (the map need not outlive the graph).
  struct Source {
    std::int32_t objectId;
    std::string name;
  };

  [[nodiscard]] static NavMapGraph Read(const Engine::TiledMap& map);

  [[nodiscard]] const NavGraph& graph() const { return graph_; }
  // The map object of each node, by node number.
  [[nodiscard]] const std::vector<Source>& sources() const { return sources_; }
  // The authored neighbours of a node as object ids, in order (0 for an empty entry).
  [[nodiscard]] const std::vector<std::int32_t>& neighbourIds(std::int32_t node) const {
    return neighbourIds_.at(static_cast<std::size_t>(node));
  }
  [[nodiscard]] std::optional<std::int32_t> NumberOf(std::int32_t objectId) const;

 private:
  NavGraph graph_;
  std::vector<Source> sources_;
  std::vector<std::vector<std::int32_t>> neighbourIds_;
  std::unordered_map<std::int32_t, std::int32_t> numbers_;
};

}  // namespace Game::Pathfinding
