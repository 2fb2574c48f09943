/*
 * Heals the fighter who collects the pickup, and refuses the pickup when there is nothing to heal.
 */
#include "game/entities/collectibles/Heart.h"

#include "game/entities/Player.h"
#include "game/presentation/PlayerSounds.h"

namespace Game::Entities::Collectibles {

ENGINE_REGISTER_TYPE(Heart, ACollectible);

void Heart::Describe(Engine::TypeBuilder<Heart>& type) {
  type.field("m_value", &Heart::m_value);
}

// The refusal comes before any change to the fighter. Otherwise a Big heart with a multiplier of 2
// asks for 60 points, even if fewer are missing.
bool Heart::GiveTo(Player& collector) {
  if (collector.health() >= collector.maxHealth()) return false;
  // The health setter caps at the maximum.
  collector.setHealth(collector.health() + value() * collector.pickupMultiplier());
  return true;
}

void Heart::PlayCollectSound(Audio::PlayerSounds& sounds) const {
  sounds.PlayHeartSound();
}

}  // namespace Game::Entities::Collectibles
