#include "game/ui/ScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/DevicePrompt.h"
#include "game/ui/PushButton.h"

namespace Game::UI {

Engine::GameObject& ScreenBuilder::Screen(Engine::GameObject& parent, const std::string& name,
                                          int sortingOrder) {
  Engine::GameObject* object = Engine::GameObject::Create(name, &parent.transform());
  auto* rect = object->AddComponent<Engine::UI::RectTransform>();
  rect->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->setSizeDelta({0.0f, 0.0f});
  auto* canvas = object->AddComponent<Engine::UI::Canvas>();
  canvas->setSortingOrder(sortingOrder);
  canvas->setMatchWidthOrHeight(0.5f);
  // Laid out for the whole reference screen; the options screen must stay whole at any interface scale,
  // or a large scale could not be taken back.
  canvas->setUserScaleRange(0.0f, 1.0f);
  object->AddComponent<Engine::UI::GraphicRaycaster>();
  // Opaque enough that the screen below reads as behind, and it takes every tap meant for this one.
  object->AddComponent<Engine::UI::Image>()->setColor({0.05f, 0.06f, 0.1f, 0.94f});
  return *object;
}

Engine::UI::RectTransform& ScreenBuilder::Box(Engine::GameObject& parent, const std::string& name,
                                              const Place& place) {
  Engine::GameObject* object = Engine::GameObject::Create(name, &parent.transform());
  auto* rect = object->AddComponent<Engine::UI::RectTransform>();
  rect->setAnchors(place.anchor, place.anchor);
  rect->setPivot(place.anchor);
  rect->setAnchoredPosition(place.position);
  rect->setSizeDelta(place.size);
  return *rect;
}

Engine::UI::Text& ScreenBuilder::Label(Engine::GameObject& parent, const std::string& name,
                                       const Place& place, const std::string& text, bool term,
                                       float fontSize) {
  Engine::GameObject& object = Box(parent, name, place).gameObject();
  auto* label = object.AddComponent<Engine::UI::Text>();
  label->setFontSize(fontSize);
  label->setAlignment(Engine::UI::TextAnchor::MiddleLeft);
  label->setRaycastTarget(false);
  if (term) {
    // Switched off while the term is set, so it is translated once it is known, never as an empty term.
    object.SetActive(false);
    object.AddComponent<Engine::UI::LocalizedText>()->setTerm(text);
    object.SetActive(true);
  } else {
    label->setText(text);
  }
  return *label;
}

PushButton& ScreenBuilder::Button(Engine::GameObject& parent, const std::string& name, const Place& place,
                                  const std::string& text, bool term) {
  Engine::GameObject& object = Box(parent, name, place).gameObject();
  auto* plate = object.AddComponent<Engine::UI::Image>();
  plate->setColor(kPlate);
  Engine::UI::Text& label =
      Label(object, "Label", {.anchor = {0.5f, 0.5f}, .size = place.size}, text, term, 22.0f);
  label.setAlignment(Engine::UI::TextAnchor::MiddleCenter);
  auto* button = object.AddComponent<PushButton>();
  button->setTargetGraphic(plate);
  // Keys and pads must see where the focus is: the selected plate lights up, not a 4 % shade.
  button->colors().selectedColor = {2.2f, 2.0f, 1.0f, 1.0f};
  button->colors().highlightedColor = {1.6f, 1.6f, 1.6f, 1.0f};
  button->m_text = &label;
  return *button;
}

void ScreenBuilder::KeyHint(Engine::GameObject& screen) {
  Engine::UI::Text& text = Label(
      screen, "KeyHint", {.anchor = {1.0f, 1.0f}, .position = {-24.0f, -28.0f}, .size = {380.0f, 32.0f}}, "",
      false, 22.0f);
  text.setAlignment(Engine::UI::TextAnchor::MiddleRight);
  auto* prompt = text.gameObject().AddComponent<DevicePrompt>();
  prompt->m_text = &text;
  prompt->m_axes = {"Submit", "Cancel"};
  prompt->m_keyTerm = "PROMPT_CHOOSE_BACK";
}

}  // namespace Game::UI
