#pragma once
// Game::Entities::Weapons::AWeapon: the base of every weapon a fighter holds. The weapon kinds fill it in;
// the fighter relies only on this: it gives the weapon to Configure once held (the owner is then set and
// a weapon with an owner is never held by another), asks canShoot before Shoot, replaces it when isEmpty,
// drops it on death unless it is a default weapon, and reads speedAffect as its speed change.
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/types/Identifiers.h"

namespace Game::Entities {
class Player;
}

namespace Game::Entities::Weapons {

class AWeapon : public Engine::Behaviour {
 public:
  using Id = Types::WeaponId;

  Id m_id = Id::Pistol;
  bool m_isDefaultWeapon = false;
  float m_speedAffect = 0.0f;

  static void Describe(Engine::TypeBuilder<AWeapon>& type) {
    type.field("m_id", &AWeapon::m_id)
        .field("m_isDefaultWeapon", &AWeapon::m_isDefaultWeapon)
        .field("m_speedAffect", &AWeapon::m_speedAffect);
  }

  [[nodiscard]] Id id() const { return m_id; }
  [[nodiscard]] bool isDefaultWeapon() const { return m_isDefaultWeapon; }
  [[nodiscard]] float speedAffect() const { return m_speedAffect; }
  [[nodiscard]] Player* owner() const { return owner_.get(); }

  // Takes the fighter as owner.
  virtual void Configure(Player& owner) { owner_ = &owner; }
  [[nodiscard]] virtual bool canShoot() const = 0;
  [[nodiscard]] virtual bool isEmpty() const = 0;
  virtual void Shoot(glm::vec2 aim) = 0;
  // Full ammunition, last shot now.
  virtual void ResetWeapon() = 0;
  // Leaves a pickup of this weapon's kind below the owner; the weapon kinds place it.
  virtual void Drop() = 0;

 private:
  Engine::Ref<Player> owner_;
};

}  // namespace Game::Entities::Weapons
