/*
 * Lets the player browse the characters, locked ones included, and shows each with its name,
 * picture and lock state. OnEnable starts from the stored character, and Next and Previous move
 * currentSelectedId_ and pass it to UpdateCharacter, which refreshes the display and raises
 * onCharacterValueChanged. The choice is not stored here; acting on it is left to the event's
 * listeners. Separately, Update moves the preview gently up and down around the position saved in
 * Awake.
 */
#include "game/ui/menu/CharacterSelector.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/PushButton.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(CharacterSelector, Engine::Behaviour);

void CharacterSelector::Describe(Engine::TypeBuilder<CharacterSelector>& type) {
  type.field("m_nextButton", &CharacterSelector::m_nextButton)
      .field("m_previousButton", &CharacterSelector::m_previousButton)
      .field("m_previewImage", &CharacterSelector::m_previewImage)
      .field("m_nameText", &CharacterSelector::m_nameText)
      .field("m_lockedObject", &CharacterSelector::m_lockedObject);
}

void CharacterSelector::Awake() {
  Engine::UI::Image* preview = m_previewImage.get();
  if (!preview) return;
  if (const Engine::Material* shared = preview->material()) {
    // The grey-out amount differs per preview: work on a copy of the shared material.
    previewMaterial_ = shared->Clone();
    preview->setMaterial(previewMaterial_);
  }
  // Saved before the first Update moves the preview, as the bobbing is measured from this
  // position.
  if (Engine::UI::RectTransform* rect = preview->rectTransform()) restPosition_ = rect->anchoredPosition();
}

void CharacterSelector::OnEnable() {
  if (PushButton* button = m_nextButton.get()) nextClicked_ = button->onClick.Subscribe([this] { Next(); });
  if (PushButton* button = m_previousButton.get())
    previousClicked_ = button->onClick.Subscribe([this] { Previous(); });
  if (!GameManager::isInitialized()) return;
  currentSelectedId_ = GameManager::datas().character();
  // This also raises onCharacterValueChanged, so listeners learn the starting character as well as
  // later changes.
  UpdateCharacter(currentSelectedId_);
}

void CharacterSelector::OnDisable() {
  nextClicked_.Reset();
  previousClicked_.Reset();
}

void CharacterSelector::Update() {
  Engine::UI::Image* preview = m_previewImage.get();
  Engine::UI::RectTransform* rect = preview ? preview->rectTransform() : nullptr;
  if (!rect) return;
  // Unscaled time keeps the preview moving while the game's time scale is zero.
  shownFor_ += Engine::Time::unscaledDeltaTime();
  // One full sine wave takes kBobPeriod seconds: after a quarter of it the offset is the full
  // kBobHeight, after half it is back to 0, and after three quarters it is minus kBobHeight.
  const float phase = 2.0f * std::numbers::pi_v<float> * shownFor_ / kBobPeriod;
  // The offset is added to the saved position and not to the current one, so the movement cannot
  // drift.
  rect->setAnchoredPosition(restPosition_ + glm::vec2(0.0f, kBobHeight * std::sin(phase)));
}

void CharacterSelector::Next() {
  const std::int32_t count = GameManager::assets().charactersCount();
  // Wraps at the end: with 3 characters, 1 leads to 2, and 2 leads to 0.
  currentSelectedId_ = currentSelectedId_ + 1 >= count ? 0 : currentSelectedId_ + 1;
  UpdateCharacter(currentSelectedId_);
}

void CharacterSelector::Previous() {
  const std::int32_t count = GameManager::assets().charactersCount();
  // Wraps the other way: with 3 characters, 0 leads to 2. With none the result is -1, which the
  // range check in UpdateCharacter turns away when the owned list is empty too.
  currentSelectedId_ = currentSelectedId_ <= 0 ? count - 1 : currentSelectedId_ - 1;
  UpdateCharacter(currentSelectedId_);
}

void CharacterSelector::UpdateCharacter(std::int32_t id) {
  const auto& owned = GameManager::datas().characters();
  // The id indexes the player's own list, so it is checked against that list's size. An id outside
  // it leaves the previous character on show and raises no event.
  if (id < 0 || id >= static_cast<std::int32_t>(owned.size())) return;
  const Types::Character& character = GameManager::assets().GetCharacter(id);
  const bool unlocked = owned[static_cast<std::size_t>(id)].unlocked;
  if (Engine::UI::Image* preview = m_previewImage.get()) {
    preview->setSprite(Widgets::LoadSprite(character.preview));
    // A locked character is dimmed to 60 percent by the tint, and the material's effect below is
    // turned fully on as well. The tint still marks it when the preview had no material to clone.
    preview->setColor(unlocked ? Engine::Color::White() : Engine::Color{0.6f, 0.6f, 0.6f, 1.0f});
  }
  if (previewMaterial_) previewMaterial_->SetFloat("_EffectAmount", unlocked ? 0.0f : 1.0f);
  Widgets::SetText(m_nameText, Widgets::Translate(character.name));
  Widgets::Show(m_lockedObject, !unlocked);
  // Raised last, once the display is up to date, and for locked characters too, so a listener that
  // needs an owned one has to check.
  onCharacterValueChanged.Raise(id);
}

}  // namespace Game::UI
