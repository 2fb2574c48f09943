/*
 * Keeps the state shared by the weapon kinds: the owner, the ammunition left and the time of the
 * last shot. Configure ties a weapon to a fighter, after which a kind's Shoot typically asks
 * canShoot, gets a position from SpawnPoint, launches through SpawnBullet and ends with
 * CompleteShot, which restarts the wait for the next shot. Drop breaks the tie and hands the
 * weapon to a pickup. Names and sprites come from the GameManager catalogue, indexed by the weapon
 * id.
 */
#include "game/entities/weapons/AWeapon.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/collectibles/Weapon.h"
#include "game/entities/weapons/bullets/Bullet.h"
#include "game/match/GameEntities.h"
#include "game/presentation/CustomAudioSource.h"

namespace Game::Entities::Weapons {

ENGINE_REGISTER_TYPE(AWeapon, Engine::Behaviour);

namespace {
constexpr glm::vec2 kDropOffset{0.0f, -0.1f};
// The getters below return references, so their fallback has to be an object that outlives the
// call.
const std::string kNoName;

// Gives null before GameManager is initialized or when the id lies outside the catalogue, so
// callers must test the result.
const Types::WeaponGfx* GfxOf(Types::WeaponId id) {
  if (!GameManager::isInitialized()) return nullptr;
  const auto& weapons = GameManager::assets().weapons;
  const auto index = static_cast<std::size_t>(id);
  return index < weapons.size() ? &weapons[index].gfxs : nullptr;
}
}  // namespace

void AWeapon::Describe(Engine::TypeBuilder<AWeapon>& type) {
  type.field("m_level", &AWeapon::m_level)
      .field("m_fireRate", &AWeapon::m_fireRate)
      .field("m_damages", &AWeapon::m_damages)
      .field("m_bulletSpeed", &AWeapon::m_bulletSpeed)
      .field("m_maxAmmo", &AWeapon::m_maxAmmo)
      .field("m_bullet", &AWeapon::m_bullet)
      .field("m_isDefaultWeapon", &AWeapon::m_isDefaultWeapon)
      .field("m_playerSpeedAffect", &AWeapon::m_playerSpeedAffect)
      .field("m_range", &AWeapon::m_range)
      .field("m_audioSource", &AWeapon::m_audioSource);
}

// ammo_ is not a described field, so it is filled here from m_maxAmmo. Counting from now makes an
// unconfigured weapon wait one full period.
void AWeapon::Awake() {
  lastShotTime_ = Engine::Time::time();
  ammo_ = m_maxAmmo;
}

void AWeapon::setMaxAmmo(std::int32_t value) {
  m_maxAmmo = value;
  ammo_ = value;
}

bool AWeapon::haveOwner() const {
  return static_cast<bool>(owner_);
}
Player* AWeapon::owner() const {
  return owner_.get();
}

// Turns shots per second into seconds per shot: m_fireRate 4 with a bonus of 0.25 gives 1 / (4 *
// 1.25) = 0.2 s. m_fireRate must not be zero.
float AWeapon::fireRate() const {
  const float bonus = owner_ ? owner_->bonusFireRate() : 0.0f;
  return 1.0f / (m_fireRate * (1.0f + bonus));
}

const std::string& AWeapon::name() const {
  if (!GameManager::isInitialized()) return kNoName;
  const auto& weapons = GameManager::assets().weapons;
  const auto index = static_cast<std::size_t>(id_);
  return index < weapons.size() ? weapons[index].name : kNoName;
}

const std::string& AWeapon::sideSprite() const {
  const Types::WeaponGfx* gfx = GfxOf(id_);
  return gfx ? gfx->ownedSideSprite : kNoName;
}

const std::string& AWeapon::frontSprite() const {
  const Types::WeaponGfx* gfx = GfxOf(id_);
  return gfx ? gfx->ownedFrontSprite : kNoName;
}

bool AWeapon::canShoot() const {
  return Engine::Time::time() - lastShotTime_ >= static_cast<double>(fireRate()) && hasAmmo();
}

void AWeapon::Configure(Player& player) {
  owner_ = &player;
  // Unlike ResetWeapon, which starts a fresh wait, a zero time lets a newly held weapon fire at
  // once when the game clock is already past one period.
  lastShotTime_ = 0.0;
  ammo_ = m_maxAmmo;
}

void AWeapon::ResetWeapon() {
  ammo_ = m_maxAmmo;
  lastShotTime_ = Engine::Time::time();
}

void AWeapon::CompleteShot() {
  lastShotTime_ = Engine::Time::time();
  PlayShotSound();
  if (ammo_ == INFINITE_AMMO || (owner_ && owner_->infiniteAmmos())) return;
  // Stopping at 0 matters: one more decrement would give -1, which is INFINITE_AMMO.
  if (ammo_ > 0) --ammo_;
}

void AWeapon::PlayShotSound() {
  if (Audio::CustomAudioSource* sound = m_audioSource.get()) sound->Play(true);
}

glm::vec2 AWeapon::SpawnPoint(glm::vec2 direction) const {
  const Player* player = owner_.get();
  // Without an owner there is no pivot, so the weapon's own position stands in.
  if (!player) return transform().position();
  return player->shotPivot() + direction * GameManager::config().player.bulletSpawnDistance;
}

Engine::GameObject* AWeapon::SpawnBullet(const Engine::AssetRef<Engine::Template>& bulletTemplate,
                                         glm::vec2 position, glm::vec2 direction) {
  Player* player = owner_.get();
  if (!bulletTemplate || !player) return nullptr;
  Engine::GameObject* container = GameEntities::bullets();
  Engine::GameObject* object =
      Engine::Instantiate(bulletTemplate, container ? &container->transform() : nullptr, position);
  // The object is returned even when its template carries no Bullet; it then stays unconfigured.
  if (auto* bullet = object->GetComponent<Bullets::Bullet>())
    bullet->Configure(
        *player, this,
        {.direction = direction, .speed = m_bulletSpeed, .damages = m_damages, .range = m_range});
  return object;
}

void AWeapon::Drop() {
  Player* player = owner_.get();
  if (!player) {
    spdlog::error("AWeapon - Cannot drop non-owned weapon");
    return;
  }
  // The position must be read before the owner is cleared. The owner goes even when no pickup
  // template exists, and the pickup is configured with a weapon that is already ownerless.
  const glm::vec2 where = player->position() + kDropOffset;
  owner_.reset();
  const auto& pickupTemplate = GameManager::assets().collectibleWeapon;
  if (!pickupTemplate) return;
  Engine::GameObject* container = GameEntities::collectibles();
  Engine::GameObject* object =
      Engine::Instantiate(pickupTemplate, container ? &container->transform() : nullptr, where);
  if (auto* pickup = object->GetComponent<Collectibles::Weapon>()) pickup->Configure(*this);
}

}  // namespace Game::Entities::Weapons
