/*
 * Drives one long-lived beam object instead of launching a projectile per shot. Configure creates
 * it hidden, and each Shoot shows it, places it, fits its length to a circle cast and adds the
 * frame time to m_shotTime, from which ammunition is paid. Shoot also raises m_shooting, which
 * LateUpdate reads and clears, so Shoot has to run earlier in the frame for the beam to stay
 * visible.
 */
#include "game/entities/weapons/Lazer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/weapons/bullets/LazerBullet.h"
#include "game/match/GameEntities.h"

namespace Game::Entities::Weapons {

ENGINE_REGISTER_TYPE(Lazer, AWeapon);

namespace {
constexpr float kBeyondHit = 0.1f;
}

void Lazer::Describe(Engine::TypeBuilder<Lazer>& type) {
  type.field("m_lazerBulletPrefab", &Lazer::m_lazerBulletPrefab);
}

Bullets::LazerBullet* Lazer::beam() const {
  return m_lazerBullet.get();
}

void Lazer::Configure(Player& player) {
  // Configuring again keeps the existing beam instead of making a second one.
  if (m_lazerBulletPrefab && !m_lazerBullet) {
    Engine::GameObject* container = GameEntities::bullets();
    Engine::GameObject* object =
        Engine::Instantiate(m_lazerBulletPrefab, container ? &container->transform() : nullptr, {0.0f, 0.0f});
    object->SetActive(false);
    m_lazerBullet = object->GetComponent<Bullets::LazerBullet>();
    if (m_lazerBullet) m_lazerBullet->Configure(player, this, {.damages = m_damages, .range = m_range});
  }
  AWeapon::Configure(player);
  const GameConfig::GameSettings& game = GameManager::config().game;
  layerMask_ = {game.whatIsWall.value | game.whatIsEnemy.value | game.whatIsBox.value |
                game.whatIsPlayer.value};
}

void Lazer::Shoot(glm::vec2 direction) {
  Player* player = owner();
  Bullets::LazerBullet* lazer = m_lazerBullet.get();
  if (!player || !lazer || !canShoot()) return;
  m_shooting = true;
  // The beam hums from its first frame, not only once its first unit of ammunition is spent.
  if (!lazer->gameObject().activeSelf()) PlayShotSound();
  lazer->gameObject().SetActive(true);
  // Measured from the fighter's position, not from the shot pivot that SpawnPoint uses.
  const glm::vec2 origin = player->position() + direction * GameManager::config().player.bulletSpawnDistance;
  lazer->transform().setPosition(origin);
  lazer->SetDirection(direction);
  const Engine::RaycastHit2D hit =
      Engine::Physics2D::CircleCast(origin, kCastRadius, direction, m_range, layerMask_);
  // A hit at distance 3 gives a beam 3.1 long, so its end reaches slightly into what it struck.
  lazer->SetSize(hit ? hit.distance + kBeyondHit : m_range);
  m_shotTime += Engine::Time::deltaTime();
  const float period = 1.0f / (1.0f + player->bonusFireRate());
  // Subtracting the period instead of zeroing carries the excess over: with a bonus of 1 the
  // period is 0.5 s, and 0.51 s leaves 0.01 s for the next unit. One call spends at most one unit.
  if (m_shotTime > period) {
    CompleteShot();
    m_shotTime -= period;
  }
}

void Lazer::LateUpdate() {
  Bullets::LazerBullet* lazer = m_lazerBullet.get();
  if (lazer && lazer->gameObject().activeSelf() && !m_shooting) lazer->gameObject().SetActive(false);
  m_shooting = false;
}

// The beam is parented to the bullets container or to nothing, not to this weapon, so it needs its
// own Destroy.
void Lazer::OnDestroy() {
  if (Bullets::LazerBullet* lazer = m_lazerBullet.get()) Engine::Destroy(&lazer->gameObject());
}

}  // namespace Game::Entities::Weapons
