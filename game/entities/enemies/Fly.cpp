/*
 * Steers a fly by velocity from one drawn point to the next. Each physics step aims at
 * destination_, and either coming close to it or entering a waypoint's trigger moves the fly on
 * through GoToNextOf.
 */
#include "game/entities/enemies/Fly.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/entities/Player.h"
#include "game/pathfinding/NavNode.h"

namespace Game::Entities::Enemies {

ENGINE_REGISTER_TYPE(Fly, AEnemy);

void Fly::Describe(Engine::TypeBuilder<Fly>& type) {
  type.field("m_moveSpeed", &Fly::m_moveSpeed);
}

void Fly::setDestinationNode(Pathfinding::NavNode* node) {
  destinationNode_ = node;
  // The point is drawn once per call and kept. A null node leaves the fly without a destination,
  // and FixedUpdate then sets no velocity.
  if (node) destination_ = node->randomPosition();
}

void Fly::GoToNextOf(const Pathfinding::NavNode& node) {
  // Without a next node the current destination stays.
  if (Pathfinding::NavNode* next = node.GetRandomNext()) setDestinationNode(next);
}

void Fly::FixedUpdate() {
  Pathfinding::NavNode* node = destinationNode_.get();
  Engine::Rigidbody2D* body = rigidbody();
  if (!node || !body) return;
  if (glm::distance(destination_, body->position()) < kReachedDistance) GoToNextOf(*node);
  direction_ = DirectionOr(body->position(), destination_, direction_);
  body->setVelocity(direction_ * m_moveSpeed);
}

void Fly::OnTriggerEnter2D(Engine::Collider2D& other) {
  if (other.tag() != "NavNode") return;
  // The next waypoint is taken from the node touched, which need not be the one the fly was
  // heading for.
  if (auto* node = other.gameObject().GetComponent<Pathfinding::NavNode>()) GoToNextOf(*node);
}

void Fly::OnCollisionStay2D(const Engine::Collision2D& collision) {
  if (Player* fighter = collision.otherCollider ? FighterOf(*collision.otherCollider) : nullptr)
    HurtForOneStep(*fighter);
}

}  // namespace Game::Entities::Enemies
