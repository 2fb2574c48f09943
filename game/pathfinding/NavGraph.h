#pragma once
// Game::Pathfinding::NavGraph: the waypoint graph as plain data, so searches can be tested and measured
// without a scene.
//
// Nodes are numbered 0 … size() − 1 in the order they were added. Links are one-way and kept in the
// order they were added; a node never links to itself nor twice to the same node. A link's cost is the
// straight-line distance between the two positions at the time it was added.
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace Game::Pathfinding {

class NavGraph {
 public:
  struct Link {
    std::int32_t node;
    float cost;
  };

  // Adds a node and answers its number.
  std::int32_t AddNode(glm::vec2 position, float radius);
  // Adds a link from `from` to `to` unless it leads to `from` itself, already exists, or names a node
  // that is not in the graph (authored neighbour lists may hold all three). Answers whether it was added.
  bool AddLink(std::int32_t from, std::int32_t to);
  // The same with the cost measured earlier (scene nodes measure theirs when they wake).
  bool AddLink(std::int32_t from, std::int32_t to, float cost);

  [[nodiscard]] std::int32_t size() const { return static_cast<std::int32_t>(nodes_.size()); }
  [[nodiscard]] bool Contains(std::int32_t node) const { return node >= 0 && node < size(); }
  [[nodiscard]] glm::vec2 position(std::int32_t node) const { return nodes_.at(Index(node)).position; }
  [[nodiscard]] float radius(std::int32_t node) const { return nodes_.at(Index(node)).radius; }
  [[nodiscard]] std::span<const Link> links(std::int32_t node) const { return nodes_.at(Index(node)).links; }
  [[nodiscard]] bool HasLink(std::int32_t from, std::int32_t to) const;

 private:
  struct Node {
    glm::vec2 position;
    float radius;
    std::vector<Link> links;
  };
  [[nodiscard]] static std::size_t Index(std::int32_t node) { return static_cast<std::size_t>(node); }

  std::vector<Node> nodes_;
};

}  // namespace Game::Pathfinding
