/*
 * Relays the base button's click to this class's own event, sound first, and repaints the target
 * graphic when the selection state changes. Awake captures the normal colour and subscribes; a
 * state change that comes before it captures the colour itself. The text and icon accessors
 * forward to optional parts: without the part a setter does nothing and a getter returns a neutral
 * default.
 */
#include "game/ui/PushButton.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/SoundsManager.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(PushButton, Engine::UI::Button);

void PushButton::Describe(Engine::TypeBuilder<PushButton>& type) {
  using S = PushButton;
  type.field("m_targetGfx", &S::m_targetGfx)
      .field("m_targetDisabledColor", &S::m_targetDisabledColor)
      .field("m_targetAltColor", &S::m_targetAltColor)
      .field("m_useTargetAltColor", &S::m_useTargetAltColor)
      .field("m_text", &S::m_text)
      .field("m_icon", &S::m_icon);
}

void PushButton::Awake() {
  if (Engine::UI::Graphic* target = m_targetGfx.get()) {
    const Engine::Color authored = target->color();
    // An earlier state change may already have painted the graphic. If it was painted as disabled,
    // the colour read here is m_targetDisabledColor, so the normal colour captured before that
    // paint is kept.
    if (authored != m_targetAltColor && authored != m_targetDisabledColor) normalColor_ = authored;
    PaintTarget(false);
  }
  // The qualifier matters: plain onClick is the event that OnClick itself raises, and the engine's
  // clicks would not get through.
  clicked_ = Button::onClick.Subscribe([this] { OnClick(); });
  initialized_ = true;
}

void PushButton::OnDestroy() {
  clicked_.Reset();
}

void PushButton::OnSelectionStateChanged(Engine::UI::SelectionState state) {
  Engine::UI::Graphic* target = m_targetGfx.get();
  if (!target) return;
  if (!initialized_) normalColor_ = target->color();
  PaintTarget(state == Engine::UI::SelectionState::Disabled);
}

void PushButton::PaintTarget(bool disabled) {
  Engine::UI::Graphic* target = m_targetGfx.get();
  if (!target) return;
  target->setColor(disabled ? m_targetDisabledColor : m_useTargetAltColor ? m_targetAltColor : normalColor_);
}

std::string PushButton::text() const {
  const Engine::UI::Text* label = m_text.get();
  return label ? label->text() : std::string();
}

void PushButton::setText(const std::string& value) {
  if (Engine::UI::Text* label = m_text.get()) label->setText(value);
}

Engine::Color PushButton::textColor() const {
  const Engine::UI::Text* label = m_text.get();
  return label ? label->color() : Engine::Color::White();
}

void PushButton::setTextColor(Engine::Color value) {
  if (Engine::UI::Text* label = m_text.get()) label->setColor(value);
}

const Engine::Sprite* PushButton::icon() const {
  const Engine::UI::Image* image = m_icon.get();
  return image ? image->sprite() : nullptr;
}

void PushButton::setIcon(std::shared_ptr<const Engine::Sprite> sprite) {
  if (Engine::UI::Image* image = m_icon.get()) image->setSprite(std::move(sprite));
}

Engine::Color PushButton::iconColor() const {
  const Engine::UI::Image* image = m_icon.get();
  return image ? image->color() : Engine::Color::White();
}

void PushButton::setIconColor(Engine::Color value) {
  if (Engine::UI::Image* image = m_icon.get()) image->setColor(value);
}

void PushButton::setUseTargetAltColor(bool value) {
  m_useTargetAltColor = value;
  // Before Awake only the flag is stored, because normalColor_ may still be its white default and
  // painting it would lose the authored colour.
  if (initialized_) PaintTarget(currentState() == Engine::UI::SelectionState::Disabled);
}

void PushButton::OnClick() {
  PlaySound();
  onClick.Raise();
}

void PushButton::PlaySound() {
  // Without a sounds manager the click is silent, but OnClick still raises the event.
  if (Audio::SoundsManager::isInitialized()) Audio::SoundsManager::PlayClicSound();
}

}  // namespace Game::UI
