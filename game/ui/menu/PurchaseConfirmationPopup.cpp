/*
 * Fills the purchase question with a translated item name and one price. Both price groups start
 * hidden and are hidden again on closing, because Configure only switches one on and leaves the
 * other as it is. Configure therefore has to run after Awake, once per opening.
 */
#include "game/ui/menu/PurchaseConfirmationPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(PurchaseConfirmationPopup, AConfirmPopup);

void PurchaseConfirmationPopup::Describe(Engine::TypeBuilder<PurchaseConfirmationPopup>& type) {
  type.field("m_itemNameText", &PurchaseConfirmationPopup::m_itemNameText)
      .field("m_softCurrencyGameObject", &PurchaseConfirmationPopup::m_softCurrencyGameObject)
      .field("m_softCurrencyPriceValueText", &PurchaseConfirmationPopup::m_softCurrencyPriceValueText)
      .field("m_hardCurrencyGameObject", &PurchaseConfirmationPopup::m_hardCurrencyGameObject)
      .field("m_hardCurrencyPriceValueText", &PurchaseConfirmationPopup::m_hardCurrencyPriceValueText);
}

void PurchaseConfirmationPopup::Awake() {
  AConfirmPopup::Awake();
  HidePrices();
}

void PurchaseConfirmationPopup::OnDisable() {
  // Without this, a soft price from one opening would still show beside a hard price in the next.
  HidePrices();
  AConfirmPopup::OnDisable();
}

void PurchaseConfirmationPopup::HidePrices() {
  Widgets::Show(m_softCurrencyGameObject, false);
  Widgets::Show(m_hardCurrencyGameObject, false);
}

std::string PurchaseConfirmationPopup::LocalizeItemName(const std::string& itemName) {
  // "Shield Lv3" splits into "Shield", which is translated, and " Lv3", which is appended
  // unchanged. The last match counts, so an earlier " Lv" stays part of the term.
  const std::size_t suffix = itemName.rfind(" Lv");
  if (suffix == std::string::npos) return Widgets::Translate(itemName);
  return Widgets::Translate(itemName.substr(0, suffix)) + itemName.substr(suffix);
}

void PurchaseConfirmationPopup::Configure(const std::string& itemName, const std::string& value,
                                          Currency currency) {
  Widgets::SetText(m_itemNameText, LocalizeItemName(itemName));
  const bool hard = currency == Currency::Hard;
  Widgets::Show(hard ? m_hardCurrencyGameObject : m_softCurrencyGameObject, true);
  Widgets::SetText(hard ? m_hardCurrencyPriceValueText : m_softCurrencyPriceValueText, value);
}

}  // namespace Game::UI
