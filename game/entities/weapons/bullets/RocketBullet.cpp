/*
 * Moves all damage from the contact to the ending. A contact merely calls DestroyBullet, whose
 * OnDestroyBullet hook also runs when the range is used up; the hook gathers the colliders within
 * m_radius and hurts what it finds through the base hit routine. Start prepares the layer mask
 * that this query depends on.
 */
#include "game/entities/weapons/bullets/RocketBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/ScratchVector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/weapons/bullets/HitTarget.h"
#include "game/match/GameEntities.h"

namespace Game::Entities::Bullets {

ENGINE_REGISTER_TYPE(RocketBullet, Bullet);

void RocketBullet::Describe(Engine::TypeBuilder<RocketBullet>& type) {
  type.field("m_radius", &RocketBullet::m_radius)
      .field("m_explosionPrefab", &RocketBullet::m_explosionPrefab);
}

void RocketBullet::Start() {
  Bullet::Start();
  const GameConfig::GameSettings& game = GameManager::config().game;
  m_whatIsTarget = {game.whatIsBox.value | game.whatIsPlayer.value | game.whatIsEnemy.value};
}

// The touched target is not hurt here, since the blast reaches it anyway and it would pay twice.
void RocketBullet::OnContact(const HitTarget& /*target*/) {
  DestroyBullet();
}

void RocketBullet::OnDestroyBullet() {
  const glm::vec2 centre = transform().position();
  if (Engine::GameObject* blast = GameEntities::AddEffect(m_explosionPrefab, centre))
    blast->transform().setLocalScale({m_radius, m_radius});
  Engine::ScratchVector<Engine::Collider2D*> inBlast;
  // The mask limits the query to the box, player and enemy layers, so walls neither appear in the
  // list nor shield what is behind them.
  Engine::Physics2D::OverlapCircleAll(centre, m_radius, *inBlast, m_whatIsTarget);
  for (Engine::Collider2D* collider : *inBlast) {
    const HitTarget target = HitTarget::Of(*collider, owner());
    // Several colliders of one target in range hit it once each; the owner is never hit.
    if (target.damageable && target.damageable != owner().player())
      OnTriggerEnterTarget(*target.damageable, damages());
  }
}

}  // namespace Game::Entities::Bullets
