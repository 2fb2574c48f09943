#pragma once
// Game::UI::PurchaseConfirmationPopup: "buy this?" before a diamond purchase: the item's name (a term,
// translated; a composed "<term> Lv<n>" translates its term part) and its price beside the icon of its
// currency. Both price groups are hidden until Configure shows one.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/AConfirmPopup.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace Game::UI {

class PurchaseConfirmationPopup : public AConfirmPopup {
 public:
  enum class Currency : std::int32_t { Soft = 0, Hard = 1 };

  Engine::Ref<Engine::UI::Text> m_itemNameText;
  Engine::Ref<Engine::GameObject> m_softCurrencyGameObject;
  Engine::Ref<Engine::UI::Text> m_softCurrencyPriceValueText;
  Engine::Ref<Engine::GameObject> m_hardCurrencyGameObject;
  Engine::Ref<Engine::UI::Text> m_hardCurrencyPriceValueText;

  static void Describe(Engine::TypeBuilder<PurchaseConfirmationPopup>& type);

  void Awake() override;
  void OnDisable() override;

  void Configure(const std::string& itemName, const std::string& value, Currency currency);
  // The shown name of a composed item name: its term translated, the level suffix kept.
  [[nodiscard]] static std::string LocalizeItemName(const std::string& itemName);

 private:
  void HidePrices();
};

}  // namespace Game::UI
