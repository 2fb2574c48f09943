/*
 * Shows the held weapon's pictures and ammunition. setWeapon prepares the gauge for a weapon and
 * calls setAmmo for the count; setAmmo can then be called alone as the count changes.
 */
#include "game/ui/match/HUDWeapon.h"
#include "game/entities/Player.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameAssets.h"
#include "game/core/GameManager.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(HUDWeapon, Engine::Behaviour);

void HUDWeapon::Describe(Engine::TypeBuilder<HUDWeapon>& type) {
  type.field("m_weaponPreviewIcon", &HUDWeapon::m_weaponPreviewIcon)
      .field("m_weaponPreviewOutline", &HUDWeapon::m_weaponPreviewOutline)
      .field("m_ammoGauge", &HUDWeapon::m_ammoGauge)
      .field("m_ammoAmount", &HUDWeapon::m_ammoAmount);
}

void HUDWeapon::setWeapon(const Entities::Weapons::AWeapon* weapon) {
  // With no weapon the display keeps what it last showed.
  if (!weapon) return;
  if (Engine::UI::Slider* gauge = m_ammoGauge.get())
    gauge->SetRange(gauge->minValue(), static_cast<float>(weapon->maxAmmo()));
  // Has to follow the range above: for unlimited ammunition setAmmo replaces that range with its
  // own, and the other order would undo it.
  setAmmo(weapon->ammo());
  if (!GameManager::isInitialized()) return;
  const GameAssets& assets = GameManager::assets();
  const auto id = static_cast<std::size_t>(weapon->id());
  if (id >= assets.weapons.size()) return;
  Widgets::SetSprite(m_weaponPreviewIcon, assets.weapons[id].gfxs.UIPreview);
  Widgets::SetSprite(m_weaponPreviewOutline, assets.weapons[id].gfxs.UIOutline);
}

void HUDWeapon::setAmmo(std::int32_t ammo) {
  Engine::UI::Slider* gauge = m_ammoGauge.get();
  // A maximum of 1 with a value of 1 fills the gauge whatever the weapon's own maximum. The
  // counted branch below leaves the range alone, so going back to counted ammunition takes a
  // setWeapon call first.
  if (ammo == Entities::Weapons::AWeapon::INFINITE_AMMO) {
    Widgets::SetText(m_ammoAmount, "\u221e");
    if (gauge) {
      gauge->SetRange(gauge->minValue(), 1.0f);
      gauge->SetValueWithoutNotify(1.0f);
    }
    return;
  }
  Widgets::SetText(m_ammoAmount, std::to_string(ammo));
  if (gauge) gauge->SetValueWithoutNotify(static_cast<float>(ammo));
}

}  // namespace Game::UI
