/*
 * Fills a shop item from two sources: the power-up's asset gives name, picture and prices, the
 * player data gives the owned level. Setup sets what stays the same, then UpdateItem works out the
 * offer.
 */
#include "game/ui/menu/PowerUpShopItem.h"

#include "game/core/GameManager.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(PowerUpShopItem, ALevelShopItem);

void PowerUpShopItem::Describe(Engine::TypeBuilder<PowerUpShopItem>& type) {
  type.field("m_powerUpId", &PowerUpShopItem::m_powerUpId);
}

void PowerUpShopItem::Setup() {
  const GameAssets::PowerUpAsset& powerUp =
      GameManager::assets().powerUps.at(static_cast<std::size_t>(m_powerUpId));
  ShowTexts(powerUp.name, powerUp.descrition);
  Widgets::SetSprite(m_preview, powerUp.gfxs.UIPreview);
  UpdateItem();
}

void PowerUpShopItem::UpdateItem() {
  const auto id = static_cast<std::int32_t>(m_powerUpId);
  const std::int32_t owned = GameManager::datas().powerUps().at(static_cast<std::size_t>(id)).m_level;
  const std::int32_t highest = GameManager::config().powerUps.getLevelMax(id);
  // With a highest level of 3, owned -1 offers level 0, shown as 1, as a first purchase; owned 3
  // stays at 3, shown as 4 and not on sale.
  const std::int32_t level = LevelOnOffer(owned, highest);
  const auto& levels = GameManager::assets().powerUps.at(static_cast<std::size_t>(id)).levels;
  ShowOffer({.level = level,
             .shownLevel = level + 1,
             .firstPurchase = level == 0,
             .onSale = owned != highest,
             .price = levels.at(static_cast<std::size_t>(level)).hardCurrencyPrice});
}

}  // namespace Game::UI
