#pragma once
// Game::PowerUps::PowerUpKind: what every kind shares: its id, and handing itself to the fighter's
// AddPowerUp / RemovePowerUp overload for its class when consumed and when its time is up.
#include "game/entities/Player.h"
#include "game/entities/powerups/APowerUp.h"

namespace Game::PowerUps {

template <typename Kind, Types::PowerUpId kId>
class PowerUpKind : public APowerUp {
 public:
  void Consume(Entities::Player& player, std::int32_t consumedLevel) override {
    APowerUp::Consume(player, consumedLevel);
    player.AddPowerUp(static_cast<Kind&>(*this));
  }

 protected:
  PowerUpKind() : APowerUp(kId) {}
  void OnTimeUp() override { user->RemovePowerUp(static_cast<Kind&>(*this)); }
};

}  // namespace Game::PowerUps
