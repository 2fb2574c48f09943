#pragma once
// Game::Entities::Collectibles::Weapon: a weapon pickup. It keeps only the weapon id: whoever collects it
// gets a fresh weapon of that id at the collector's level with full ammunition. A dying fighter's weapon
// configures its pickup (Configure); an unconfigured one (loot, arena) draws one of the player's owned
// weapons on its first frame, so pickups only ever offer weapons the player owns. Its object carries the
// tag "Weapon".
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/entities/collectibles/ACollectible.h"
#include "game/types/Identifiers.h"

namespace Engine {
class SpriteRenderer;
}
namespace Game::Entities::Weapons {
class AWeapon;
}

namespace Game::Entities::Collectibles {

class Weapon : public ACollectible {
 public:
  Engine::Ref<Engine::SpriteRenderer> m_renderer;
  Engine::Ref<Engine::SpriteRenderer> m_outlineRenderer;
  Types::WeaponId m_id = Types::WeaponId::Pistol;

  static void Describe(Engine::TypeBuilder<Weapon>& type);

  // Takes the weapon's id and shows that kind's floor sprites.
  void Configure(const Weapons::AWeapon& weapon);
  // A new weapon object of this id for a fighter of `level`; none when the catalogue has no such level.
  [[nodiscard]] Weapons::AWeapon* getWeapon(std::int32_t level) const;

  [[nodiscard]] Types::WeaponId id() const { return m_id; }
  [[nodiscard]] bool isConfigured() const { return isConfigured_; }

  bool GiveTo(Player& collector) override;
  void PlayCollectSound(Audio::PlayerSounds& sounds) const override;

 protected:
  void OnFirstFrame() override;

 private:
  void ShowSprites();
  bool isConfigured_ = false;
};

}  // namespace Game::Entities::Collectibles
