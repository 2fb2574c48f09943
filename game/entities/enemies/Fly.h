#pragma once
// Game::Entities::Enemies::Fly: wanders from waypoint to a random neighbouring waypoint for ever, never
// stopping and never chasing; a fighter it touches loses health every physics step of the contact.
#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/entities/enemies/AEnemy.h"

namespace Game::Pathfinding {
class NavNode;
}

namespace Game::Entities::Enemies {

class Fly : public AEnemy {
 public:
  // Closer than this to its point, the fly picks the next waypoint.
  static constexpr float kReachedDistance = 0.5f;

  float m_moveSpeed = 1.0f;

  Fly() : AEnemy(Type::Fly) {}
  static void Describe(Engine::TypeBuilder<Fly>& type);

  void FixedUpdate() override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override;
  void OnCollisionStay2D(const Engine::Collision2D& collision) override;

  [[nodiscard]] Pathfinding::NavNode* destinationNode() const { return destinationNode_.get(); }
  // Heads for a point drawn in the node's disc.
  void setDestinationNode(Pathfinding::NavNode* node);
  [[nodiscard]] glm::vec2 destination() const { return destination_; }

 private:
  void GoToNextOf(const Pathfinding::NavNode& node);

  Engine::Ref<Pathfinding::NavNode> destinationNode_;
  glm::vec2 destination_{0.0f, 0.0f};
  glm::vec2 direction_{0.0f, 1.0f};
};

}  // namespace Game::Entities::Enemies
