#pragma once
// Game::Pathfinding::NavNode: a waypoint of the arena scene. Its object carries a trigger collider and the
// tag "NavNode", by which walkers know they have reached it.
//
// Links are built once, on Awake (so before the arena's first frame), from the authored neighbours in
// their order: empty entries, repeats and the node itself are skipped. They never change afterwards,
// even if a neighbour moves or is destroyed (a destroyed neighbour's link reads as null).
#include <set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/pathfinding/NavLink.h"

namespace Game::Pathfinding {

class NavNode : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<NavNode>> m_neighbours;
  float m_radius = 1.0f;

  static void Describe(Engine::TypeBuilder<NavNode>& type) {
    type.field("m_neighbours", &NavNode::m_neighbours).field("m_radius", &NavNode::m_radius);
  }

  void Awake() override;

  [[nodiscard]] float radius() const { return m_radius; }
  [[nodiscard]] const std::vector<NavLink>& links() const { return links_; }
  // The x and y of the node's world position.
  [[nodiscard]] glm::vec2 position() const;
  // A point drawn uniformly in the node's disc.
  [[nodiscard]] glm::vec2 randomPosition() const;
  // The node of a uniformly drawn link; none for a node without links.
  [[nodiscard]] NavNode* GetRandomNext() const;

 private:
  std::vector<NavLink> links_;
  std::set<std::int32_t> nodesIds_;  // instance ids already linked
};

}  // namespace Game::Pathfinding
