/*
 * Shows a weapon's texts, picture and price once in Setup, while UpdateItem redoes only the buy
 * button from the owned state.
 */
#include "game/ui/menu/WeaponShopItem.h"

#include "game/core/GameManager.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(WeaponShopItem, AShopItem);

void WeaponShopItem::Describe(Engine::TypeBuilder<WeaponShopItem>& type) {
  type.field("m_weaponId", &WeaponShopItem::m_weaponId);
}

void WeaponShopItem::Setup() {
  const GameAssets::WeaponAsset& weapon =
      GameManager::assets().weapons.at(static_cast<std::size_t>(m_weaponId));
  ShowTexts(weapon.name, weapon.descrition);
  Widgets::SetSprite(m_preview, weapon.gfxs.UIPreview);
  ShowPrice(weapon.hardCurrencyPrice);
  UpdateItem();
}

void WeaponShopItem::UpdateItem() {
  const GameAssets::WeaponAsset& weapon =
      GameManager::assets().weapons.at(static_cast<std::size_t>(m_weaponId));
  const bool owned = GameManager::datas().weapons().at(static_cast<std::size_t>(m_weaponId)).unlocked;
  // Uses the same two conditions as ShopPanel::OnBuyWeapon, so the button shows only when a press
  // can lead to an offer; change them together.
  ShowBuyButton(!owned && weapon.hardCurrencyPrice > 0);
}

}  // namespace Game::UI
