#pragma once
// Game::UI::PlayerHUD: the local fighter's block of the HUD: banked coins and interest, the held weapon
// with its ammunition, the running power-ups and the experience bar. A new weapon is shown at the swap
// frame of the block's "ChangeWeapon" animation, which calls ApplyWeaponChange (at once without an
// animator). Banked coins fire "CoinUp". Health and carried coins are accepted and not shown here: the
// fighter's overhead display shows them.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {
class Animator;
}
namespace Game::Entities::Weapons {
class AWeapon;
}
namespace Game::PowerUps {
class APowerUp;
}

namespace Game::UI {

class HUDCoinAmount;
class HUDExp;
class HUDPowerUps;
class HUDWeapon;

class PlayerHUD : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Animator> m_animator;
  Engine::Ref<HUDCoinAmount> m_coinsAmount;
  Engine::Ref<HUDWeapon> m_weapon;
  Engine::Ref<HUDPowerUps> m_powerUps;
  Engine::Ref<HUDExp> m_exp;

  static void Describe(Engine::TypeBuilder<PlayerHUD>& type);

  void setHealth(std::int32_t /*health*/) {}
  void setMaxHealth(std::int32_t /*maxHealth*/) {}
  void setCoins(std::int32_t /*coins*/) {}
  void setSavedCoins(std::int32_t coins);
  void setInterestRatio(float ratio);
  void setScore(std::int32_t score);
  void setLevel(std::int32_t level);
  void setWeapon(Entities::Weapons::AWeapon* weapon);
  void setAmmo(std::int32_t ammo);
  void AddPowerUp(PowerUps::APowerUp& powerUp);
  void ApplyWeaponChange();

 private:
  Engine::Ref<Entities::Weapons::AWeapon> pendingChangedWeapon;
};

}  // namespace Game::UI
