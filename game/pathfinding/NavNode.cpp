/*
 * Builds a waypoint's links from its authored neighbours in Awake and answers positions and random
 * picks from them. Before Awake has run there are no links, so GetRandomNext answers null.
 */
#include "game/pathfinding/NavNode.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Game::Pathfinding {

ENGINE_REGISTER_TYPE(NavNode, Engine::Behaviour);

void NavNode::Awake() {
  for (const Engine::Ref<NavNode>& entry : m_neighbours) {
    NavNode* neighbour = entry.get();
    if (!neighbour || neighbour == this) continue;
    // insert reports false for an id already present, which drops repeats while the first entry
    // keeps its place.
    if (!nodesIds_.insert(neighbour->instanceId()).second) continue;
    links_.push_back({entry, glm::distance(position(), neighbour->position())});
  }
}

glm::vec2 NavNode::position() const {
  return transform().position();
}

glm::vec2 NavNode::randomPosition() const {
  return position() + Engine::Random::insideUnitCircle() * m_radius;
}

NavNode* NavNode::GetRandomNext() const {
  if (links_.empty()) return nullptr;
  // The empty case has already returned, so there is at least one index to draw.
  const auto index = Engine::Random::Range(0, static_cast<int>(links_.size()));
  return links_[static_cast<std::size_t>(index)].node.get();
}

}  // namespace Game::Pathfinding
