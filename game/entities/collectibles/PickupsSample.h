#pragma once
// Game::Entities::Collectibles::PickupsSample: the scene "samples/PickupsSample" plays a Normal match and
// stages, a few seconds apart, everything pickups and chests show, for screenshots (--screenshot-every):
// a box broken into a ring of coins and a bot killed next to the local fighter dropping half its coins;
// the fighter streaming carried coins into a chest (open look, gauge filling); the chest filling up (full
// look, the other chests reopened); the first coins blinking before they vanish. Then it quits. The local
// fighter stays invincible and stands still; everything goes through the real game code.
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

namespace Game::Entities {
class Player;
}

namespace Game::Entities::Collectibles {

class PickupsSample : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<PickupsSample>& /*type*/) {}

  void Start() override;
  void Update() override;

 private:
  void BreakABoxAndABot(Player& local);
  void StandInTheNearestChest(Player& local);
  void FillTheChest();

  double readyTime_ = -1.0;
  std::int32_t stage_ = 0;
  glm::vec2 dropPlace_{0.0f, 0.0f};
};

}  // namespace Game::Entities::Collectibles
