/*
 * Fills the item's texts and picture once in Setup, then derives the level, price and button state
 * from the owned level on each UpdateItem.
 */
#include "game/ui/menu/UpgradeShopItem.h"

#include "game/core/GameManager.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(UpgradeShopItem, ALevelShopItem);

void UpgradeShopItem::Describe(Engine::TypeBuilder<UpgradeShopItem>& type) {
  type.field("m_upgradeId", &UpgradeShopItem::m_upgradeId);
}

void UpgradeShopItem::Setup() {
  const GameAssets::UpgradeAsset& upgrade =
      GameManager::assets().upgrades.at(static_cast<std::size_t>(m_upgradeId));
  ShowTexts(upgrade.name, upgrade.descrition);
  Widgets::SetSprite(m_preview, upgrade.preview);
  UpdateItem();
}

// The same texts at creation and after every refresh: never bought shows the unlock text, not "LV 1".
void UpgradeShopItem::UpdateItem() {
  const auto index = static_cast<std::size_t>(m_upgradeId);
  const std::int32_t owned = GameManager::datas().upgrades().at(index).m_level;
  const auto& levels = GameManager::assets().upgrades.at(index).levels;
  const auto count = static_cast<std::int32_t>(levels.size());
  // With four entries, owning 1 offers level 2, while owning 3 stays at 3 with onSale false.
  // Staying at the owned level also keeps the price lookup below inside the list.
  const std::int32_t level = LevelOnOffer(owned, count);
  ShowOffer({.level = level,
             .shownLevel = level,
             .firstPurchase = owned <= 0,
             .onSale = !IsComplete(owned, count),
             .price = levels.at(static_cast<std::size_t>(level)).hardCurrencyPrice});
}

}  // namespace Game::UI
