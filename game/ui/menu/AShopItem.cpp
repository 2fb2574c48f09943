/*
 * Holds what the shop's item kinds share: the button and update subscriptions, and helpers that
 * write texts, price and button state. Awake connects both events and then calls the kind's Setup,
 * while later refreshes arrive through UpdateItem. The helpers do no shop logic, so a kind decides
 * what to pass them.
 */
#include "game/ui/menu/AShopItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/PushButton.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(AShopItem, Engine::Behaviour);

namespace {

// Sets a term on the text's LocalizedText instead of writing the string itself, adding the
// component when the text has none. A missing text is skipped.
void ShowTerm(const Engine::Ref<Engine::UI::Text>& ref, const std::string& term) {
  Engine::UI::Text* text = ref.get();
  if (!text) return;
  // A LocalizedText keeps the name in the current language when it changes.
  auto* localized = text->gameObject().GetComponent<Engine::UI::LocalizedText>();
  if (!localized) localized = text->gameObject().AddComponent<Engine::UI::LocalizedText>();
  localized->setTerm(term);
}

}  // namespace

void AShopItem::Describe(Engine::TypeBuilder<AShopItem>& type) {
  type.field("m_nameText", &AShopItem::m_nameText)
      .field("m_preview", &AShopItem::m_preview)
      .field("m_description", &AShopItem::m_description)
      .field("m_priceValueText", &AShopItem::m_priceValueText)
      .field("m_buyButton", &AShopItem::m_buyButton);
}

void AShopItem::Awake() {
  if (PushButton* button = m_buyButton.get())
    buyClicked_ = button->onClick.Subscribe([this] { OnBuyButtonPressed(); });
  // The event comes from the kind's override, so raising it refreshes the items of that kind that
  // are listening.
  updateRequired_ = UpdateRequiredEvent().Subscribe([this] { UpdateItem(); });
  // Setup runs last, with both subscriptions in place, and is skipped when there is no initialized
  // GameManager to read from.
  if (GameManager::isInitialized()) Setup();
}

void AShopItem::OnDestroy() {
  buyClicked_.Reset();
  // The update event is shared by the kind and can outlive this item, and the handler captures
  // this, so it must be released here.
  updateRequired_.Reset();
}

void AShopItem::ShowTexts(const std::string& nameTerm, const std::string& descriptionTerm) {
  ShowTerm(m_nameText, nameTerm);
  // An empty term means the kind has no description to set, and the text keeps what it had.
  if (!descriptionTerm.empty()) ShowTerm(m_description, descriptionTerm);
}

void AShopItem::ShowPrice(std::int32_t price) {
  Widgets::SetText(m_priceValueText, std::to_string(price));
}

void AShopItem::ShowBuyButton(bool shown) {
  Widgets::Show(m_buyButton, shown);
}

}  // namespace Game::UI
