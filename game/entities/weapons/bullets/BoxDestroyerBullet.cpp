/*
 * Swaps in kBoxDamages for contacts with boxes and leaves the other kinds to the base rule.
 */
#include "game/entities/weapons/bullets/BoxDestroyerBullet.h"

#include "game/entities/weapons/bullets/HitTarget.h"

namespace Game::Entities::Bullets {

ENGINE_REGISTER_TYPE(BoxDestroyerBullet, Bullet);

void BoxDestroyerBullet::OnContact(const HitTarget& target) {
  if (target.kind != HitTarget::Kind::Box) {
    Bullet::OnContact(target);
    return;
  }
  // HitTarget::Of sets Kind::Box only together with a damageable, so no null check is needed.
  OnTriggerEnterTarget(*target.damageable, kBoxDamages);
  DestroyBullet();
}

}  // namespace Game::Entities::Bullets
