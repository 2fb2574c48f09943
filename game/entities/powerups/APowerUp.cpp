/*
 * Counts a timed effect down from the moment a fighter consumes it. Consume fixes the duration
 * from the configuration and sets the user; until then Update leaves the timer alone.
 */
#include "game/entities/powerups/APowerUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"

namespace Game::PowerUps {

ENGINE_REGISTER_TYPE(APowerUp, Engine::Behaviour);

void APowerUp::Describe(Engine::TypeBuilder<APowerUp>& type) {
  type.field("level", &APowerUp::level)
      .field("effectDuration", &APowerUp::effectDuration)
      .field("remainingTime", &APowerUp::remainingTime);
}

const std::string& APowerUp::name() const {
  return GameManager::assets().powerUps.at(static_cast<std::size_t>(id)).name;
}

void APowerUp::Consume(Entities::Player& player, std::int32_t consumedLevel) {
  level = consumedLevel;
  effectDuration = GameManager::config().powerUps.getDuration(consumedLevel);
  remainingTime = effectDuration;
  gameObject().SetActive(true);
  user = &player;
}

void APowerUp::Update() {
  if (!user) return;
  remainingTime -= Engine::Time::deltaTime();
  if (remainingTime > 0.0f) return;
  // The effect is undone while the object still exists, as PowerUpKind's OnTimeUp hands this very
  // object to the user.
  OnTimeUp();
  Engine::Destroy(&gameObject());
}

}  // namespace Game::PowerUps
