#pragma once
// Game::Entities::Components::Controllers::BotPlayerController: drives a computer fighter. Its presence
// tells the fighter at spawn that it is a bot. Stand-in until the bot AI: it wanders from waypoint to
// neighbouring waypoint (starting from lastDestinationNode) and never fires; the AI replaces the frame
// step and keeps this class's name and fields, so the match needs no change when it lands.
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/entities/components/controllers/APlayerController.h"

namespace Game::Pathfinding {
class NavNode;
}

namespace Game::Entities::Components::Controllers {

class BotPlayerController : public APlayerController {
 public:
  Engine::Ref<Pathfinding::NavNode> lastDestinationNode;

  void Update() override;

  [[nodiscard]] bool drivesBot() const override { return true; }
  [[nodiscard]] Pathfinding::NavNode* destination() const { return destination_.get(); }

 private:
  void PickNextDestination();

  Engine::Ref<Pathfinding::NavNode> destination_;
};

}  // namespace Game::Entities::Components::Controllers
