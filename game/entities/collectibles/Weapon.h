#pragma once
// Game::Entities::Collectibles::Weapon: the pickup a dying fighter's weapon leaves on the floor. It keeps
// only the weapon id: whoever collects it gets a fresh weapon of that id at the collector's level with
// full ammunition (collecting is the fighter's side). Its object carries the tag "Weapon".
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/types/Identifiers.h"

namespace Engine {
class SpriteRenderer;
}
namespace Game::Entities::Weapons {
class AWeapon;
}

namespace Game::Entities::Collectibles {

class Weapon : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::SpriteRenderer> m_renderer;
  Engine::Ref<Engine::SpriteRenderer> m_outlineRenderer;
  Types::WeaponId m_id = Types::WeaponId::Pistol;

  static void Describe(Engine::TypeBuilder<Weapon>& type);

  void Start() override;
  // Takes the weapon's id and shows that kind's floor sprites.
  void Configure(const Weapons::AWeapon& weapon);

  [[nodiscard]] Types::WeaponId id() const { return m_id; }
  [[nodiscard]] bool isConfigured() const { return isConfigured_; }

 private:
  void ShowSprites();
  bool isConfigured_ = false;
};

}  // namespace Game::Entities::Collectibles
