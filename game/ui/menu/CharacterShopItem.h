#pragma once
// Game::UI::CharacterShopItem: a character on sale for diamonds. The buy button shows only while the
// character is not owned.
#include "engine/core/Event.h"
#include "engine/core/TypeBuilder.h"
#include "game/types/Identifiers.h"
#include "game/ui/menu/AShopItem.h"

namespace Game::UI {

class CharacterShopItem : public AShopItem {
 public:
  Types::CharacterId m_characterId{};

  static inline Engine::Event<> onUpdateRequired;
  static inline Engine::Event<Types::CharacterId> onClickBuy;

  static void Describe(Engine::TypeBuilder<CharacterShopItem>& type);
  static void UpdateItems() { onUpdateRequired.Raise(); }

  void UpdateItem() override;
  void OnBuyButtonPressed() override { onClickBuy.Raise(m_characterId); }

 protected:
  void Setup() override;
  [[nodiscard]] Engine::Event<>& UpdateRequiredEvent() override { return onUpdateRequired; }
};

}  // namespace Game::UI
