/*
 * Fills a shop entry from the character asset that m_characterId names. Setup writes the fixed
 * parts (name, preview, price) and ends in UpdateItem, which needs only the player data and so can
 * run again alone after a purchase.
 */
#include "game/ui/menu/CharacterShopItem.h"

#include "game/core/GameManager.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(CharacterShopItem, AShopItem);

void CharacterShopItem::Describe(Engine::TypeBuilder<CharacterShopItem>& type) {
  type.field("m_characterId", &CharacterShopItem::m_characterId);
}

void CharacterShopItem::Setup() {
  const Types::Character& character =
      GameManager::assets().GetCharacter(static_cast<std::int32_t>(m_characterId));
  ShowTexts(character.name, "");
  Widgets::SetSprite(m_preview, character.preview);
  ShowPrice(character.hardCurrencyPrice);
  UpdateItem();
}

void CharacterShopItem::UpdateItem() {
  ShowBuyButton(!GameManager::datas().characters().at(static_cast<std::size_t>(m_characterId)).unlocked);
}

}  // namespace Game::UI
