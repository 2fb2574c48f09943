#pragma once
// Game::Entities::Components::Controllers::APlayerController: the one driver of a fighter, on the fighter's
// own object. It holds a move axis and a shoot axis and turns them into the fighter's Move / ReleaseMove
// (every physics step) and Shoot / ReleaseShoot (every frame). A zero axis means "let go": the release
// is called only while the fighter is flagged as moving or shooting.
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Game::Entities {
class Player;
}

namespace Game::Entities::Components::Controllers {

class APlayerController : public Engine::Behaviour {
 public:
  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

  [[nodiscard]] Player* player() const { return player_.get(); }
  [[nodiscard]] glm::vec2 moveAxis() const { return moveAxis_; }
  [[nodiscard]] glm::vec2 shootAxis() const { return shootAxis_; }
  void SetMoveAxis(glm::vec2 axis) { moveAxis_ = axis; }
  void SetShootAxis(glm::vec2 axis) { shootAxis_ = axis; }
  // True for the computer's controller kind: the fighter it drives is a bot.
  [[nodiscard]] virtual bool drivesBot() const { return false; }

 protected:
  // The frame step every controller runs after choosing its axes.
  void UpdateShooting();

 private:
  Engine::Ref<Player> player_;
  glm::vec2 moveAxis_{0.0f, 0.0f};
  glm::vec2 shootAxis_{0.0f, 0.0f};
};

}  // namespace Game::Entities::Components::Controllers
