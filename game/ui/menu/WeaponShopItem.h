#pragma once
// Game::UI::WeaponShopItem: a weapon on sale for diamonds. The buy button shows only while the weapon is
// not owned and has a price (a free weapon is a starting one, or comes from crates).
#include "engine/core/Event.h"
#include "engine/core/TypeBuilder.h"
#include "game/types/Identifiers.h"
#include "game/ui/menu/AShopItem.h"

namespace Game::UI {

class WeaponShopItem : public AShopItem {
 public:
  Types::WeaponId m_weaponId{};

  static inline Engine::Event<> onUpdateRequired;
  static inline Engine::Event<Types::WeaponId> onClickBuy;

  static void Describe(Engine::TypeBuilder<WeaponShopItem>& type);
  static void UpdateItems() { onUpdateRequired.Raise(); }

  void UpdateItem() override;
  void OnBuyButtonPressed() override { onClickBuy.Raise(m_weaponId); }

 protected:
  void Setup() override;
  [[nodiscard]] Engine::Event<>& UpdateRequiredEvent() override { return onUpdateRequired; }
};

}  // namespace Game::UI
