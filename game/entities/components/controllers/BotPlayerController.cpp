#include "game/entities/components/controllers/BotPlayerController.h"

#include <glm/geometric.hpp>

#include "game/entities/Player.h"
#include "game/pathfinding/NavNode.h"

namespace Game::Entities::Components::Controllers {

ENGINE_REGISTER_TYPE(BotPlayerController, APlayerController);

void BotPlayerController::Update() {
  const Player* fighter = player();
  if (!fighter || fighter->isDead()) {
    SetMoveAxis({0.0f, 0.0f});
    SetShootAxis({0.0f, 0.0f});
    UpdateShooting();
    return;
  }
  const Pathfinding::NavNode* target = destination_.get();
  if (!target || glm::distance(fighter->position(), target->position()) < target->radius() * 0.5f) {
    PickNextDestination();
    target = destination_.get();
  }
  if (!target) {
    SetMoveAxis({0.0f, 0.0f});
  } else {
    const glm::vec2 way = target->position() - fighter->position();
    const float length = glm::length(way);
    SetMoveAxis(length > 0.0f ? way / length : glm::vec2(0.0f));
  }
  UpdateShooting();
}

void BotPlayerController::PickNextDestination() {
  Pathfinding::NavNode* reached = destination_ ? destination_.get() : lastDestinationNode.get();
  if (destination_) lastDestinationNode = destination_;
  destination_ = reached ? reached->GetRandomNext() : nullptr;
}

}  // namespace Game::Entities::Components::Controllers
