#pragma once
// Game::UI::CrateShopItem: a pack of crates on sale for coins; the description says how many crates the
// pack holds ("X3"). Always on sale.
#include "engine/core/Event.h"
#include "engine/core/TypeBuilder.h"
#include "game/types/Identifiers.h"
#include "game/ui/menu/AShopItem.h"

namespace Game::UI {

class CrateShopItem : public AShopItem {
 public:
  Types::CrateShopItemId m_crateId{};

  static inline Engine::Event<> onUpdateRequired;
  static inline Engine::Event<Types::CrateShopItemId> onClickBuy;

  static void Describe(Engine::TypeBuilder<CrateShopItem>& type);
  static void UpdateItems() { onUpdateRequired.Raise(); }

  void UpdateItem() override;
  void OnBuyButtonPressed() override { onClickBuy.Raise(m_crateId); }

 protected:
  void Setup() override;
  [[nodiscard]] Engine::Event<>& UpdateRequiredEvent() override { return onUpdateRequired; }
};

}  // namespace Game::UI
