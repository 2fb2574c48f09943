#pragma once
// Game::Entities::Collectibles::PowerUp: a power-up pickup. It keeps only the power-up id: whoever collects
// it gets a fresh power-up of that kind from the template of the player's owned level, consumed at the
// owned level by the local fighter and at level 0 by a bot. An unconfigured one (loot, arena) draws one
// of the player's owned power-ups on its first frame. Its object carries the tag "PowerUp".
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/entities/collectibles/ACollectible.h"
#include "game/types/Identifiers.h"

namespace Engine {
class SpriteRenderer;
}
namespace Game::PowerUps {
class APowerUp;
}

namespace Game::Entities::Collectibles {

class PowerUp : public ACollectible {
 public:
  Engine::Ref<Engine::SpriteRenderer> m_renderer;
  Types::PowerUpId m_id = Types::PowerUpId::SpeedUp;

  // Every power-up pickup once it lies in the arena with its kind drawn, and once a fighter takes it.
  static inline Engine::Event<const PowerUp*> onPlaced;
  static inline Engine::Event<const PowerUp*, const Player*> onTaken;

  static void Describe(Engine::TypeBuilder<PowerUp>& type);

  // Takes `id` and shows that kind's floor sprite.
  void Configure(Types::PowerUpId id);
  // A new power-up object of this id; none when the catalogue has no template for it.
  [[nodiscard]] PowerUps::APowerUp* getPowerUp() const;
  // The level `collector` consumes this kind at.
  [[nodiscard]] std::int32_t LevelFor(const Player& collector) const;

  [[nodiscard]] Types::PowerUpId id() const { return m_id; }

  bool GiveTo(Player& collector) override;
  void PlayCollectSound(Audio::PlayerSounds& sounds) const override;

 protected:
  void OnFirstFrame() override;

 private:
  void ShowSprite();
  [[nodiscard]] std::int32_t ownedLevel() const;
  bool isConfigured_ = false;
};

}  // namespace Game::Entities::Collectibles
