#pragma once
// Game::PowerUps::APowerUp: a timed effect on one fighter. A kind is created from the catalogue template of
// the player's owned level, then consumed by a fighter at a level (the owned one for the local fighter, 0
// for a bot), which fixes its duration; the fighter hosts it under its power-up anchor, at most one per kind.
// It counts down every frame and, at 0, undoes its effect through the fighter and destroys its object.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/types/Identifiers.h"

namespace Game::Entities {
class Player;
}

namespace Game::PowerUps {

class APowerUp : public Engine::Behaviour {
 public:
  using Id = Types::PowerUpId;

  Id id = Id::SpeedUp;
  std::int32_t level = 0;
  float effectDuration = 0.0f;
  float remainingTime = 0.0f;
  Engine::Ref<Entities::Player> user;

  static void Describe(Engine::TypeBuilder<APowerUp>& type);

  // The catalogue name of the kind.
  [[nodiscard]] const std::string& name() const;
  [[nodiscard]] bool isInitialized() const { return static_cast<bool>(user); }
  [[nodiscard]] bool isConsumed() const { return remainingTime <= 0.02f; }

  // Starts the effect on `player` for the duration of `consumedLevel`; each kind then hands itself to the
  // fighter, which either hosts it or restarts the one of the same kind already running.
  virtual void Consume(Entities::Player& player, std::int32_t consumedLevel);
  void ResetTimer() { remainingTime = effectDuration; }
  // Ends the power-up at its next frame.
  void ForceRemove() { remainingTime = 0.0f; }

  void Update() override;

 protected:
  explicit APowerUp(Id kind) : id(kind) {}
  // Undoes the effect on the user through the fighter's RemovePowerUp.
  virtual void OnTimeUp() = 0;
};

}  // namespace Game::PowerUps
