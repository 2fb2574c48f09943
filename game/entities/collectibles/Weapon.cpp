/*
 * Holds a weapon id on the floor and builds the actual weapon only when a fighter collects it. The
 * id is settled by Configure or by a draw on the first frame, and ShowSprites then brings the
 * floor look in line with it. GiveTo builds the weapon at the collector's level and hands it over,
 * carrying one piece of state across when both weapons are Gatlings.
 */
#include "game/entities/collectibles/Weapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/entities/weapons/Gatling.h"
#include "game/presentation/PlayerSounds.h"

namespace Game::Entities::Collectibles {

ENGINE_REGISTER_TYPE(Weapon, ACollectible);

void Weapon::Describe(Engine::TypeBuilder<Weapon>& type) {
  type.field("m_renderer", &Weapon::m_renderer)
      .field("m_outlineRenderer", &Weapon::m_outlineRenderer)
      .field("m_id", &Weapon::m_id);
}

void Weapon::OnFirstFrame() {
  // The draw is skipped after Configure, so a dropped weapon keeps its kind. With no weapon
  // unlocked, the id already set on the object stays.
  if (!isConfigured_ && GameManager::isInitialized()) {
    const GameDatas& datas = GameManager::datas();
    if (datas.unlockedWeaponsCount() > 0) {
      const auto drawn = static_cast<std::size_t>(Engine::Random::Range(0, datas.unlockedWeaponsCount()));
      m_id = datas.unlockedWeapons()[drawn].m_id;
    }
    isConfigured_ = true;
  }
  ShowSprites();
}

void Weapon::Configure(const Weapons::AWeapon& weapon) {
  m_id = weapon.id();
  // Set here so that a later first frame does not replace the id with a random one.
  isConfigured_ = true;
  ShowSprites();
}

Weapons::AWeapon* Weapon::getWeapon(std::int32_t level) const {
  // A negative level has to be rejected before the conversion to size_t, where it would become a
  // huge index.
  if (!GameManager::isInitialized() || level < 0) return nullptr;
  const auto& weapons = GameManager::assets().weapons;
  const auto index = static_cast<std::size_t>(m_id);
  if (index >= weapons.size()) return nullptr;
  const auto& levels = weapons[index].levels;
  const auto wanted = static_cast<std::size_t>(level);
  if (wanted >= levels.size() || !levels[wanted]) return nullptr;
  Engine::GameObject* object = Engine::Instantiate(levels[wanted]);
  auto* weapon = object->GetComponent<Weapons::AWeapon>();
  // If the template has no weapon component, the object just created is removed and the caller
  // receives null.
  if (!weapon) Engine::Destroy(object);
  return weapon;
}

bool Weapon::GiveTo(Player& collector) {
  // The level is not clamped: a collector whose level has no template gets nothing, and the pickup
  // reports that it was not taken.
  Weapons::AWeapon* fresh = getWeapon(collector.level());
  if (!fresh) return false;
  // The held weapon must be read before setWeapon replaces it. The cast yields null for an unarmed
  // fighter or another kind of weapon, and then the new weapon keeps its own fire rate.
  auto* held = dynamic_cast<const Weapons::Gatling*>(collector.weapon());
  if (auto* spinning = dynamic_cast<Weapons::Gatling*>(fresh); spinning && held)
    spinning->CopyFireRate(*held);
  collector.setWeapon(fresh);
  return true;
}

void Weapon::PlayCollectSound(Audio::PlayerSounds& sounds) const {
  sounds.PlayWeaponSound();
}

void Weapon::ShowSprites() {
  if (!GameManager::isInitialized()) return;
  const auto& weapons = GameManager::assets().weapons;
  const auto index = static_cast<std::size_t>(m_id);
  if (index >= weapons.size()) return;
  const Types::WeaponGfx& gfxs = weapons[index].gfxs;
  // The two renderers are handled independently, so a weapon without an outline still shows its
  // main sprite.
  if (m_renderer && !gfxs.collectibleSprite.empty())
    m_renderer->setSprite(Engine::Sprite::Find(gfxs.collectibleSprite));
  if (m_outlineRenderer && !gfxs.collectibleOutline.empty())
    m_outlineRenderer->setSprite(Engine::Sprite::Find(gfxs.collectibleOutline));
}

}  // namespace Game::Entities::Collectibles
