/*
 * Turns the NavNode objects of a Tiled map into a NavGraph in two passes. The first pass adds a
 * node for each matching object and fills sources_ and neighbourIds_ in step with the graph, so
 * one node number indexes them all. The second turns the authored object ids into node numbers
 * through numbers_ and adds the links. Bad input throws a LoadError out of Read, so a caller never
 * receives a half-built graph.
 */
#include "game/pathfinding/NavMapGraph.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/LoadError.h"
#include "engine/tiled/TiledIsometric.h"

namespace Game::Pathfinding {

namespace {

constexpr std::string_view kNeighbourPrefix = "neighbour";

std::string Describe(const Engine::TiledMap& map, std::int32_t id, const std::string& name) {
  return map.fileName + ": object " + std::to_string(id) + " \"" + name + "\"";
}
std::string Describe(const Engine::TiledMap& map, const Engine::TiledObject& object) {
  return Describe(map, object.id, object.name);
}

// The authored neighbours in the order of their numbers (the editor saves properties sorted by name,
// which would put "neighbour10" before "neighbour2").
std::vector<std::int32_t> Neighbours(const Engine::TiledMap& map, const Engine::TiledObject& object) {
  std::vector<std::pair<std::int32_t, std::int32_t>> numbered;  // (number, object id)
  for (const Engine::TiledProperty& property : object.properties.all()) {
    if (!property.name.starts_with(kNeighbourPrefix)) continue;
    const std::string_view digits = std::string_view(property.name).substr(kNeighbourPrefix.size());
    std::int32_t number = 0;
    // from_chars stops at the first character it cannot use, so `end` must also reach the end of
    // the name: "neighbour2b" parses as 2 but is refused, as are a bare "neighbour", "neighbour-1"
    // and a number too large for 32 bits.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || number < 0 ||
        property.type != Engine::TiledProperty::Type::Object)
      throw Engine::LoadError(Describe(map, object) + ": \"" + property.name +
                              "\" must be an object property named neighbour0, neighbour1, ...");
    numbered.emplace_back(number, static_cast<std::int32_t>(std::get<std::int64_t>(property.value)));
  }
  // Pairs compare by number first, so 2 comes before 10; equal numbers, as from "neighbour1" and
  // "neighbour01", fall back to the object id.
  std::sort(numbered.begin(), numbered.end());
  std::vector<std::int32_t> ids;
  for (const auto& [number, id] : numbered) ids.push_back(id);
  return ids;
}

}  // namespace

NavMapGraph NavMapGraph::Read(const Engine::TiledMap& map) {
  const Engine::TiledIsometric iso(map);
  NavMapGraph result;
  for (const Engine::TiledLayer& layer : map.layers)
    for (const Engine::TiledObject& object : layer.objects) {
      if (object.type != kNodeType) continue;
      const auto radius = object.properties.Float("radius");
      // The negated comparison also refuses NaN, which is not above 0; the upper bound of 10000 is
      // itself allowed.
      if (!radius || !(*radius > 0.0) || *radius > 1.0e4)
        throw Engine::LoadError(Describe(map, object) + ": a NavNode needs a \"radius\" above 0");
      // The size before AddNode is the number the new node will get, so this must run first.
      result.numbers_.emplace(object.id, result.graph_.size());
      result.graph_.AddNode(iso.ObjectToWorld(object.position, layer), static_cast<float>(*radius));
      result.sources_.push_back({object.id, object.name});
      result.neighbourIds_.push_back(Neighbours(map, object));
    }
  // Links wait until all nodes are numbered, because a neighbour may stand later in the map than
  // the node that names it.
  for (std::int32_t node = 0; node < result.graph_.size(); ++node)
    for (const std::int32_t id : result.neighbourIds_[static_cast<std::size_t>(node)]) {
      // An empty entry stays in neighbourIds_ but is not looked up.
      if (id == 0) continue;
      const auto target = result.NumberOf(id);
      if (!target) {
        const Source& source = result.sources_[static_cast<std::size_t>(node)];
        throw Engine::LoadError(Describe(map, source.objectId, source.name) + ": neighbour " +
                                std::to_string(id) + " is not a NavNode");
      }
      result.graph_.AddLink(node, *target);
    }
  return result;
}

std::optional<std::int32_t> NavMapGraph::NumberOf(std::int32_t objectId) const {
  const auto found = numbers_.find(objectId);
  if (found == numbers_.end()) return std::nullopt;
  return found->second;
}

}  // namespace Game::Pathfinding
