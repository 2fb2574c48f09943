#include "game/entities/weapons/bullets/BoxDestroyerBullet.h"

#include "game/entities/props/Box.h"

namespace Game::Entities::Bullets {

ENGINE_REGISTER_TYPE(BoxDestroyerBullet, Bullet);

void BoxDestroyerBullet::OnTriggerEnterBox(Props::Box& box) {
  if (box.TakeDamages(kBoxDamages)) owner().CreditPropDestruction();
}

}  // namespace Game::Entities::Bullets
