#include "game/entities/collectibles/Weapon.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/entities/weapons/AWeapon.h"

namespace Game::Entities::Collectibles {

ENGINE_REGISTER_TYPE(Weapon, Engine::Behaviour);

void Weapon::Describe(Engine::TypeBuilder<Weapon>& type) {
  type.field("m_renderer", &Weapon::m_renderer)
      .field("m_outlineRenderer", &Weapon::m_outlineRenderer)
      .field("m_id", &Weapon::m_id);
}

void Weapon::Start() {
  ShowSprites();
}

void Weapon::Configure(const Weapons::AWeapon& weapon) {
  m_id = weapon.id();
  isConfigured_ = true;
  ShowSprites();
}

void Weapon::ShowSprites() {
  if (!GameManager::isInitialized()) return;
  const auto& weapons = GameManager::assets().weapons;
  const auto index = static_cast<std::size_t>(m_id);
  if (index >= weapons.size()) return;
  const Types::WeaponGfx& gfxs = weapons[index].gfxs;
  if (m_renderer && !gfxs.collectibleSprite.empty())
    m_renderer->setSprite(Engine::Sprite::Find(gfxs.collectibleSprite));
  if (m_outlineRenderer && !gfxs.collectibleOutline.empty())
    m_outlineRenderer->setSprite(Engine::Sprite::Find(gfxs.collectibleOutline));
}

}  // namespace Game::Entities::Collectibles
