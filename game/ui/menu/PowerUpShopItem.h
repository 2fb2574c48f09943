#pragma once
// Game::UI::PowerUpShopItem: the next level of a power-up on sale for diamonds. Power-up levels count
// from 0 (-1: not owned). The level on offer is the one above the owned level; at the highest level there
// is nothing left to buy, the buy button hides and the item keeps showing the owned level. A level on
// offer above 0 reads "LV n" (n counted from 1), the first one shows the unlock text instead.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/TypeBuilder.h"
#include "game/types/Identifiers.h"
#include "game/ui/menu/ALevelShopItem.h"

namespace Game::UI {

class PowerUpShopItem : public ALevelShopItem {
 public:
  Types::PowerUpId m_powerUpId{};

  static inline Engine::Event<> onUpdateRequired;
  static inline Engine::Event<Types::PowerUpId, std::int32_t> onClickBuy;

  static void Describe(Engine::TypeBuilder<PowerUpShopItem>& type);
  static void UpdateItems() { onUpdateRequired.Raise(); }

  // The level on offer for an owned level (-1: none) and the highest level.
  [[nodiscard]] static std::int32_t LevelOnOffer(std::int32_t owned, std::int32_t highest) {
    return owned != highest ? owned + 1 : owned;
  }

  void UpdateItem() override;
  void OnBuyButtonPressed() override { onClickBuy.Raise(m_powerUpId, level()); }

 protected:
  void Setup() override;
  [[nodiscard]] Engine::Event<>& UpdateRequiredEvent() override { return onUpdateRequired; }
};

}  // namespace Game::UI
