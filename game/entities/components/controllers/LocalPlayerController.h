#pragma once
// Game::Entities::Components::Controllers::LocalPlayerController: drives the player's own fighter. Every
// frame, while the fighter lives, it copies the input manager's move and shoot axes (zero or unit
// vectors) into the controller, then runs the shared frame step. A dead fighter stops firing at once; the
// physics step keeps passing the last move axis, which the dead fighter turns into a release. A scene
// without an input manager (the samples) is driven by the engine's named axes "Horizontal", "Vertical",
// "Horizontal2Android" and "Vertical2Android" directly, each cut to unit length. The aim then gets the
// aim assist of the device the player last used (read every frame, so a change in the pause panel acts at
// once).
#include <cstdint>
#include <optional>

#include "engine/input/Input.h"
#include "game/entities/components/controllers/APlayerController.h"

namespace Game::Entities::Components::Controllers {

class LocalPlayerController : public APlayerController {
 public:
  void Awake() override;
  void Update() override;

 private:
  struct RumbleShape {
    float low, high;
    int milliseconds;
  };
  static constexpr RumbleShape kHitRumble{0.35f, 0.6f, 120};
  static constexpr RumbleShape kDeathRumble{1.0f, 1.0f, 600};

  void RumbleWhenHurt(const Player& fighter);

  Engine::AxisId horizontal_, vertical_, aimHorizontal_, aimVertical_;
  std::optional<std::int32_t> lastHealth_;
};

}  // namespace Game::Entities::Components::Controllers
