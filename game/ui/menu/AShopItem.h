#pragma once
// Game::UI::AShopItem: one offer of the shop (a character, a weapon, a power-up or upgrade level, a crate
// pack): its name, picture, description and price, and a buy button. A press raises the kind's static
// onClickBuy with the item's id (and level); the shop panel decides the rest. Each kind refreshes itself
// when its static onUpdateRequired is raised (UpdateItems()), and its texts follow the language: the name
// and description texts carry a LocalizedText (added when missing) whose term the item sets.
//
// Kinds override Setup (once, at creation), UpdateItem and OnBuyButtonPressed, and answer their kind's
// update event from UpdateRequiredEvent.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::UI {

class PushButton;

class AShopItem : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::UI::Text> m_nameText;
  Engine::Ref<Engine::UI::Image> m_preview;
  Engine::Ref<Engine::UI::Text> m_description;
  Engine::Ref<Engine::UI::Text> m_priceValueText;
  Engine::Ref<PushButton> m_buyButton;

  static void Describe(Engine::TypeBuilder<AShopItem>& type);

  void Awake() override;
  void OnDestroy() override;

  virtual void UpdateItem() = 0;
  virtual void OnBuyButtonPressed() = 0;

 protected:
  virtual void Setup() = 0;
  [[nodiscard]] virtual Engine::Event<>& UpdateRequiredEvent() = 0;

  // The name and description by their terms (kept translated), the price as plain digits.
  void ShowTexts(const std::string& nameTerm, const std::string& descriptionTerm);
  void ShowPrice(std::int32_t price);
  void ShowBuyButton(bool shown);

 private:
  Engine::Subscription buyClicked_, updateRequired_;
};

}  // namespace Game::UI
