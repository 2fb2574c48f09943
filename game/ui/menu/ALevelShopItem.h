#pragma once
// Game::UI::ALevelShopItem: a shop item that sells the next level of something owned by levels (a power-up,
// an upgrade). Beside the common pieces it shows either the level line (m_levelValueText, "LV n") or the
// unlock text (m_unlockText) for a first purchase; level() is the level on offer (or the owned one when
// nothing is left to buy). The kinds decide the numbers; this class only shows them.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/menu/AShopItem.h"

namespace Game::UI {

class ALevelShopItem : public AShopItem {
 public:
  Engine::Ref<Engine::UI::Text> m_levelValueText;
  Engine::Ref<Engine::UI::Text> m_unlockText;

  static void Describe(Engine::TypeBuilder<ALevelShopItem>& type);

  [[nodiscard]] std::int32_t level() const { return level_; }

 protected:
  struct Offer {
    std::int32_t level = 0;       // the level on offer (or owned, when complete)
    std::int32_t shownLevel = 0;  // the number after "LV"
    bool firstPurchase = false;   // the unlock text instead of the level line
    bool onSale = true;
    std::int32_t price = 0;
  };
  void ShowOffer(const Offer& offer);

 private:
  std::int32_t level_ = 0;
};

}  // namespace Game::UI
