#pragma once
// Game::UI::UpgradeShopItem: the next level of a permanent upgrade on sale for diamonds. Upgrade levels
// count from 1 for the first purchase (0: never bought). The level on offer is the one above the owned
// level until the last level is owned; then the buy button hides and the item shows the owned level. An
// upgrade never bought shows the unlock text, every other one "LV n" with the level on offer (or owned).
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/TypeBuilder.h"
#include "game/types/Identifiers.h"
#include "game/ui/menu/ALevelShopItem.h"

namespace Game::UI {

class UpgradeShopItem : public ALevelShopItem {
 public:
  Types::UpgradeId m_upgradeId{};

  static inline Engine::Event<> onUpdateRequired;
  static inline Engine::Event<Types::UpgradeId, std::int32_t> onClickBuy;

  static void Describe(Engine::TypeBuilder<UpgradeShopItem>& type);
  static void UpdateItems() { onUpdateRequired.Raise(); }

  // Whether an owned level is the last of `levelCount` (level 0 being the state before any purchase).
  [[nodiscard]] static bool IsComplete(std::int32_t owned, std::int32_t levelCount) {
    return owned + 1 >= levelCount;
  }
  [[nodiscard]] static std::int32_t LevelOnOffer(std::int32_t owned, std::int32_t levelCount) {
    return IsComplete(owned, levelCount) ? owned : owned + 1;
  }

  void UpdateItem() override;
  void OnBuyButtonPressed() override { onClickBuy.Raise(m_upgradeId, level()); }

 protected:
  void Setup() override;
  [[nodiscard]] Engine::Event<>& UpdateRequiredEvent() override { return onUpdateRequired; }
};

}  // namespace Game::UI
