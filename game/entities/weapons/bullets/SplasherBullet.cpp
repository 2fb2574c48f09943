/*
 * Turns the end of a shot into a damage area. Contact deals no damage itself: it only calls
 * DestroyBullet, and OnDestroyBullet then spawns the area and passes it this bullet's owner and
 * damage.
 */
#include "game/entities/weapons/bullets/SplasherBullet.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/entities/weapons/aoes/DamageAoe.h"
#include "game/match/GameEntities.h"

namespace Game::Entities::Bullets {

ENGINE_REGISTER_TYPE(SplasherBullet, Bullet);

void SplasherBullet::Describe(Engine::TypeBuilder<SplasherBullet>& type) {
  type.field("m_radius", &SplasherBullet::m_radius)
      .field("m_explosionPrefab", &SplasherBullet::m_explosionPrefab)
      .field("m_ennemyColor", &SplasherBullet::m_ennemyColor);
}

void SplasherBullet::Configure(Player& owner, Weapons::AWeapon* weapon, const ShotDef& shot) {
  // The base call comes first because the owner is read back from the bullet just below; the
  // parameter hides that accessor, hence this->.
  Bullet::Configure(owner, weapon, shot);
  if (this->owner().isBot() && m_renderer) m_renderer->setColor(m_ennemyColor);
}

void SplasherBullet::OnContact(const HitTarget& /*target*/) {
  DestroyBullet();
}

void SplasherBullet::OnDestroyBullet() {
  if (!m_explosionPrefab) return;
  Engine::GameObject* container = GameEntities::bullets();
  // Without a bullets container the area is created with no parent, still at the bullet's
  // position.
  Engine::GameObject* puddle = Engine::Instantiate(
      m_explosionPrefab, container ? &container->transform() : nullptr, transform().position());
  puddle->transform().setLocalScale({m_radius, m_radius});
  if (auto* area = puddle->GetComponent<Aoes::DamageAoe>()) area->Configure(owner(), damages());
}

}  // namespace Game::Entities::Bullets
