#pragma once
// Game::Entities::Weapons::AWeapon: the base of every weapon a fighter holds. It decides whether a shot may
// go (fire rate and ammunition), places the projectiles of its kind's pattern and counts ammunition. Every
// number (rate, damage, speed, range, ammunition) is scene data of the weapon template of one level.
//
// What the fighter relies on: Configure makes the fighter the owner (a weapon with an owner is never held
// by another); canShoot is asked before Shoot; one successful Shoot costs one unit of ammunition whatever
// the number of projectiles, none when the ammunition is infinite (-1) or the holder has infinite
// ammunition; isEmpty tells the fighter to replace it; Drop leaves a pickup of this kind and clears the
// owner. Each kind sets `id` at construction.
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/TypeBuilder.h"
#include "game/types/Identifiers.h"

namespace Game::Entities {
class Player;
}
namespace Game::Audio {
class CustomAudioSource;
}

namespace Game::Entities::Weapons {

class AWeapon : public Engine::Behaviour {
 public:
  using Id = Types::WeaponId;
  static constexpr std::int32_t INFINITE_AMMO = -1;

  // Scene data of the weapon template.
  std::int32_t m_level = 0;
  float m_fireRate = 1.0f;
  std::int32_t m_damages = 10;
  float m_bulletSpeed = 10.0f;
  std::int32_t m_maxAmmo = INFINITE_AMMO;
  Engine::AssetRef<Engine::Template> m_bullet;
  bool m_isDefaultWeapon = false;
  float m_playerSpeedAffect = 0.0f;
  float m_range = 10.0f;
  Engine::Ref<Audio::CustomAudioSource> m_audioSource;

  static void Describe(Engine::TypeBuilder<AWeapon>& type);

  void Awake() override;

  [[nodiscard]] Id id() const { return id_; }
  [[nodiscard]] std::int32_t level() const { return m_level; }
  [[nodiscard]] bool isDefaultWeapon() const { return m_isDefaultWeapon; }
  [[nodiscard]] float speedAffect() const { return m_playerSpeedAffect; }
  [[nodiscard]] float bulletSpeed() const { return m_bulletSpeed; }
  [[nodiscard]] std::int32_t damages() const { return m_damages; }
  [[nodiscard]] float range() const { return m_range; }
  [[nodiscard]] std::int32_t ammo() const { return ammo_; }
  [[nodiscard]] std::int32_t maxAmmo() const { return m_maxAmmo; }
  // Sets both the authored maximum and the ammunition left.
  void setMaxAmmo(std::int32_t value);
  [[nodiscard]] bool isEmpty() const { return ammo_ == 0; }
  [[nodiscard]] bool haveOwner() const;
  [[nodiscard]] Player* owner() const;
  [[nodiscard]] double lastShotTime() const { return lastShotTime_; }
  // The shot period in seconds, with the holder's fire-rate bonus.
  [[nodiscard]] float fireRate() const;
  // The catalogue's name and held sprites of this kind.
  [[nodiscard]] const std::string& name() const;
  [[nodiscard]] const std::string& sideSprite() const;
  [[nodiscard]] const std::string& frontSprite() const;

  [[nodiscard]] virtual bool canShoot() const;
  virtual void Configure(Player& player);
  virtual void ResetWeapon();
  // Fires along `direction`, a unit vector; does nothing while canShoot is false.
  virtual void Shoot(glm::vec2 direction) = 0;
  // Leaves a pickup of this kind below the owner and clears the owner.
  void Drop();

 protected:
  explicit AWeapon(Id id) : id_(id) {}

  // Last shot now, the shot sound, one unit of ammunition: once per successful Shoot.
  void CompleteShot();
  // The shot sound alone (restarted when it still plays).
  void PlayShotSound();
  [[nodiscard]] bool hasAmmo() const { return ammo_ > 0 || ammo_ == INFINITE_AMMO; }
  // The owner's shot pivot pushed out along `direction` by the fighter's spawn distance.
  [[nodiscard]] glm::vec2 SpawnPoint(glm::vec2 direction) const;
  // A projectile of `bulletTemplate` at `position`, configured to fly along `direction` with this
  // weapon's speed, damage and range; none without a template or an owner.
  Engine::GameObject* SpawnBullet(const Engine::AssetRef<Engine::Template>& bulletTemplate,
                                  glm::vec2 position, glm::vec2 direction);
  void setLastShotTime(double time) { lastShotTime_ = time; }

 private:
  Id id_;
  std::int32_t ammo_ = INFINITE_AMMO;
  Engine::Ref<Player> owner_;
  double lastShotTime_ = 0.0;
};

}  // namespace Game::Entities::Weapons
