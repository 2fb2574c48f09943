/*
 * Puts an offer prepared by a derived kind on screen, keeping its level for level() to return. The
 * level line and the unlock text are switched as opposites, so just one of them is meant to show.
 */
#include "game/ui/menu/ALevelShopItem.h"

#include "engine/ui/Text.h"
#include "game/ui/WidgetHelpers.h"
#include "game/ui/match/LocalizedFormat.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(ALevelShopItem, AShopItem);

void ALevelShopItem::Describe(Engine::TypeBuilder<ALevelShopItem>& type) {
  type.field("m_levelValueText", &ALevelShopItem::m_levelValueText)
      .field("m_unlockText", &ALevelShopItem::m_unlockText);
}

void ALevelShopItem::ShowOffer(const Offer& offer) {
  // Kept apart from shownLevel, because the number displayed may differ from the level on offer.
  level_ = offer.level;
  ShowPrice(offer.price);
  Widgets::Show(m_levelValueText, !offer.firstPurchase);
  Widgets::Show(m_unlockText, offer.firstPurchase);
  Widgets::SetText(m_levelValueText, LocalizedFormat("LEVEL_SHORT", offer.shownLevel));
  ShowBuyButton(offer.onSale);
}

}  // namespace Game::UI
