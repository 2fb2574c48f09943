/*
 * Holds a power-up id on the floor and turns it into a live power-up on collection. The id comes
 * either from Configure or from a draw on the first frame, and the sprite is refreshed after each.
 * On collection, GiveTo instantiates the template, has it consumed by the collector and then
 * announces it. The owned level is read at that moment, not stored in the pickup.
 */
#include "game/entities/collectibles/PowerUp.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/powerups/APowerUp.h"
#include "game/presentation/PlayerSounds.h"

namespace Game::Entities::Collectibles {

ENGINE_REGISTER_TYPE(PowerUp, ACollectible);

void PowerUp::Describe(Engine::TypeBuilder<PowerUp>& type) {
  type.field("m_renderer", &PowerUp::m_renderer).field("m_id", &PowerUp::m_id);
}

void PowerUp::OnFirstFrame() {
  // A pickup configured before its first frame keeps its id. When nothing is unlocked, the id the
  // object already had remains.
  if (!isConfigured_ && GameManager::isInitialized()) {
    const GameDatas& datas = GameManager::datas();
    if (datas.unlockedPowerUpsCount() > 0) {
      const auto drawn = static_cast<std::size_t>(Engine::Random::Range(0, datas.unlockedPowerUpsCount()));
      m_id = datas.unlockedPowerUps()[drawn].m_id;
    }
    isConfigured_ = true;
  }
  ShowSprite();
  // Raised last, so that listeners read the final id.
  onPlaced.Raise(this);
}

void PowerUp::Configure(Types::PowerUpId id) {
  m_id = id;
  isConfigured_ = true;
  ShowSprite();
}

// The player's owned level, within the catalogue's levels (an unowned kind plays its first level).
std::int32_t PowerUp::ownedLevel() const {
  const auto& owned = GameManager::datas().powerUps();
  const auto index = static_cast<std::size_t>(m_id);
  // A kind missing from the owned list counts as level 0.
  const std::int32_t level = index < owned.size() ? owned[index].m_level : 0;
  // The id must lie inside the catalogue, since at() throws otherwise. getPowerUp checks this
  // before asking for the level.
  const auto& levels = GameManager::assets().powerUps.at(index).levels;
  // With 3 catalogue levels an owned level of 5 becomes 2. The inner max keeps the upper bound at
  // 0 for an empty list, as clamp needs a bound not below the lower one.
  return std::clamp(level, 0, std::max(static_cast<std::int32_t>(levels.size()) - 1, 0));
}

std::int32_t PowerUp::LevelFor(const Player& collector) const {
  return collector.isBot() ? 0 : ownedLevel();
}

PowerUps::APowerUp* PowerUp::getPowerUp() const {
  if (!GameManager::isInitialized()) return nullptr;
  const auto& powerUps = GameManager::assets().powerUps;
  const auto index = static_cast<std::size_t>(m_id);
  if (index >= powerUps.size() || powerUps[index].levels.empty()) return nullptr;
  const auto& prefab = powerUps[index].levels[static_cast<std::size_t>(ownedLevel())].prefab;
  if (!prefab) return nullptr;
  Engine::GameObject* object = Engine::Instantiate(prefab);
  auto* powerUp = object->GetComponent<PowerUps::APowerUp>();
  // The template must carry a power-up of the same id. If not, the new object is destroyed so that
  // it does not linger in the scene.
  if (!powerUp || powerUp->id != m_id) {
    Engine::Destroy(object);
    return nullptr;
  }
  return powerUp;
}

bool PowerUp::GiveTo(Player& collector) {
  PowerUps::APowerUp* fresh = getPowerUp();
  // Without a power-up the pickup is refused before anything is consumed or announced.
  if (!fresh) return false;
  fresh->Consume(collector, LevelFor(collector));
  onTaken.Raise(this, &collector);
  return true;
}

void PowerUp::PlayCollectSound(Audio::PlayerSounds& sounds) const {
  sounds.PlayPowerUpSound();
}

void PowerUp::ShowSprite() {
  if (!GameManager::isInitialized() || !m_renderer) return;
  const auto& powerUps = GameManager::assets().powerUps;
  const auto index = static_cast<std::size_t>(m_id);
  // A kind without a sprite path leaves the renderer's current sprite in place.
  if (index >= powerUps.size() || powerUps[index].gfxs.collectibleSprite.empty()) return;
  m_renderer->setSprite(Engine::Sprite::Find(powerUps[index].gfxs.collectibleSprite));
}

}  // namespace Game::Entities::Collectibles
