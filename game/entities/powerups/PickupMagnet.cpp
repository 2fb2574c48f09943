/*
 * Draws coins and hearts towards the user in the physics step. A circle query gathers candidates,
 * then tag, distance and a wall ray weed them out before each is pushed through its body or,
 * without one, moved directly.
 */
#include "game/entities/powerups/PickupMagnet.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameManager.h"

namespace Game::PowerUps {

void PickupMagnet::FixedUpdate() {
  if (!user) return;
  const GameConfig::GameSettings& game = GameManager::config().game;
  const glm::vec2 centre = user->position();
  const float step = Engine::Time::fixedDeltaTime();
  Engine::ScratchVector<Engine::Collider2D*> pickups;
  Engine::Physics2D::OverlapCircleAll(centre, m_effectRadius, *pickups, game.whatIsCollectible);
  for (Engine::Collider2D* pickup : *pickups) {
    if (!pickup->CompareTag("Coin") && !pickup->CompareTag("Heart")) continue;
    Engine::Transform& moved = pickup->transform();
    const glm::vec2 way = centre - moved.position();
    const float distance = glm::length(way);
    // A pickup exactly on the centre has no direction, and dividing by its zero length would give
    // an invalid vector.
    if (distance <= 0.0f) continue;
    const glm::vec2 towards = way / distance;
    if (Engine::Physics2D::Raycast(moved.position(), towards, distance, game.whatIsWall,
                                   Engine::QueryTriggers::Ignore))
      continue;
    // With a force of 10 and a step of 0.02 s a bodiless pickup moves 0.2 units, or less if the
    // fighter is nearer.
    const glm::vec2 pull = towards * m_attractionForce * step;
    if (Engine::Rigidbody2D* body = pickup->attachedRigidbody()) {
      body->AddForce(pull);
    } else {
      // Never past the fighter: the contact takes it from there.
      moved.setPosition(moved.position() + towards * std::min(glm::length(pull), distance));
    }
  }
}

}  // namespace Game::PowerUps
