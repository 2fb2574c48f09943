/*
 * Passes the fighter's values on to the child widgets, each of which may be missing from the
 * scene, in which case its value is dropped. Most setters write at once, but a weapon takes a
 * detour: setWeapon stores it in pendingChangedWeapon and starts an animation, and
 * ApplyWeaponChange later hands the stored weapon to the weapon widget.
 */
#include "game/ui/match/PlayerHUD.h"
#include "game/entities/Player.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/entities/powerups/APowerUp.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/ui/WidgetHelpers.h"
#include "game/ui/match/HUDCoinAmount.h"
#include "game/ui/match/HUDExp.h"
#include "game/ui/match/HUDPowerUps.h"
#include "game/ui/match/HUDWeapon.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(PlayerHUD, Engine::Behaviour);

void PlayerHUD::Describe(Engine::TypeBuilder<PlayerHUD>& type) {
  type.field("m_animator", &PlayerHUD::m_animator)
      .field("m_coinsAmount", &PlayerHUD::m_coinsAmount)
      .field("m_weapon", &PlayerHUD::m_weapon)
      .field("m_powerUps", &PlayerHUD::m_powerUps)
      .field("m_exp", &PlayerHUD::m_exp)
      .message("ApplyWeaponChange", &PlayerHUD::ApplyWeaponChange);
}

void PlayerHUD::setSavedCoins(std::int32_t coins) {
  if (HUDCoinAmount* amount = m_coinsAmount.get()) amount->setValue(coins);
  Widgets::Fire(m_animator, "CoinUp");
}

void PlayerHUD::setInterestRatio(float ratio) {
  if (HUDCoinAmount* amount = m_coinsAmount.get()) amount->setInterestRatio(ratio);
}

void PlayerHUD::setScore(std::int32_t score) {
  if (HUDExp* exp = m_exp.get()) exp->setScore(score);
}

void PlayerHUD::setLevel(std::int32_t level) {
  if (HUDExp* exp = m_exp.get()) exp->setLevel(level);
}

void PlayerHUD::setWeapon(Entities::Weapons::AWeapon* weapon) {
  // Stored before either path below, since ApplyWeaponChange takes no argument and reads only this
  // field. If a second weapon arrives before the swap frame, the swap shows the second one.
  pendingChangedWeapon = weapon;
  // An animator in an inactive hierarchy does not play, so its swap message would not come; the
  // weapon is then applied directly.
  if (!m_animator || !m_animator->gameObject().activeInHierarchy()) {
    ApplyWeaponChange();
    return;
  }
  m_animator->SetTrigger("ChangeWeapon");
}

void PlayerHUD::setAmmo(std::int32_t ammo) {
  if (HUDWeapon* weapon = m_weapon.get()) weapon->setAmmo(ammo);
}

void PlayerHUD::AddPowerUp(PowerUps::APowerUp& powerUp) {
  if (HUDPowerUps* list = m_powerUps.get()) list->AddPowerUp(powerUp);
}

void PlayerHUD::ApplyWeaponChange() {
  // Clears a trigger that is still waiting, for instance when the HUD was hidden after SetTrigger,
  // so that it doesn't play a swap for a weapon already shown.
  if (m_animator) m_animator->ResetTrigger("ChangeWeapon");
  if (HUDWeapon* weapon = m_weapon.get()) weapon->setWeapon(pendingChangedWeapon.get());
}

}  // namespace Game::UI
