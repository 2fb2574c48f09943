#pragma once
// Game::Entities::Components::Controllers::LocalPlayerController: drives the player's own fighter. Every
// frame, while the fighter lives, it copies the move axes ("Horizontal", "Vertical") and the aim axes
// ("Horizontal2Android", "Vertical2Android") into the controller, each clamped to unit length, then runs
// the shared frame step. A dead fighter stops firing at once; the physics step keeps passing the last move
// axis, which the dead fighter turns into a release. (The input manager with its on-screen sticks will
// feed these axes; until then the engine's named axes do.)
#include "engine/input/Input.h"
#include "game/entities/components/controllers/APlayerController.h"

namespace Game::Entities::Components::Controllers {

class LocalPlayerController : public APlayerController {
 public:
  void Awake() override;
  void Update() override;

 private:
  Engine::AxisId horizontal_, vertical_, aimHorizontal_, aimVertical_;
};

}  // namespace Game::Entities::Components::Controllers
