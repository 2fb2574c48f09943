/*
 * Fills a shop entry from the crate pack asset that m_crateId indexes. Everything shown is fixed
 * and written in Setup, so the later update has nothing to do.
 */
#include "game/ui/menu/CrateShopItem.h"

#include <string>

#include "game/core/GameManager.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(CrateShopItem, AShopItem);

void CrateShopItem::Describe(Engine::TypeBuilder<CrateShopItem>& type) {
  type.field("m_crateId", &CrateShopItem::m_crateId);
}

void CrateShopItem::Setup() {
  const GameAssets::CrateShopItemAsset& crate =
      GameManager::assets().crateShopItems.at(static_cast<std::size_t>(m_crateId));
  ShowTexts(crate.name, "");
  Widgets::SetSprite(m_preview, crate.preview);
  ShowPrice(crate.softCurrencyPrice);
  // Set after ShowTexts, which gets an empty second text; a pack of 3 reads "X3".
  Widgets::SetText(m_description, "X" + std::to_string(crate.numberOfBoxes));
}

// A crate pack never sells out.
void CrateShopItem::UpdateItem() {}

}  // namespace Game::UI
