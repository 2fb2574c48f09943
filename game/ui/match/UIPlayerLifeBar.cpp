/*
 * Drives a slider whose width follows the maximum health and whose fill shows the bot and shield
 * states. SetBot and SetShielded store their flag and repaint, so the look depends on both flags
 * together and not on the order of the calls. The width is different: it is worked out only in
 * SetMaxHealth, from the widthPerUnit in force at that moment.
 */
#include "game/ui/match/UIPlayerLifeBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(UIPlayerLifeBar, Engine::Behaviour);

void UIPlayerLifeBar::Describe(Engine::TypeBuilder<UIPlayerLifeBar>& type) {
  using S = UIPlayerLifeBar;
  type.field("healthSlider", &S::healthSlider)
      .field("fillImage", &S::fillImage)
      .field("widthPerUnit", &S::widthPerUnit)
      .field("botWidthPerUnit", &S::botWidthPerUnit)
      .field("normalColor", &S::normalColor)
      .field("shieldedColor", &S::shieldedColor)
      .field("m_normalFill", &S::m_normalFill)
      .field("m_botFill", &S::m_botFill)
      .field("m_shieldedFill", &S::m_shieldedFill);
}

void UIPlayerLifeBar::Awake() {
  if (Engine::UI::Slider* slider = healthSlider.get())
    healthSliderRectTransform = slider->gameObject().GetComponent<Engine::UI::RectTransform>();
  // Keeps the scene's width so that SetBot(false) can restore it after a bot's width was used.
  // Awake has to run before SetBot, or the bot's width would be saved here as the normal one.
  baseWidthPerUnit_ = widthPerUnit;
  Paint();
}

void UIPlayerLifeBar::SetBot(bool isBot) {
  isBot_ = isBot;
  // This changes the scale but not the bar's present width; the next SetMaxHealth applies it.
  widthPerUnit = isBot ? botWidthPerUnit : baseWidthPerUnit_;
  Paint();
}

void UIPlayerLifeBar::SetMaxHealth(std::int32_t maxHealth) {
  const float max = static_cast<float>(maxHealth);
  // At 0.5 units per point, a maximum of 200 makes the bar 100 units wide. The height is kept as
  // it is.
  if (Engine::UI::RectTransform* rect = healthSliderRectTransform.get())
    rect->setSizeDelta({widthPerUnit * max, rect->sizeDelta().y});
  if (Engine::UI::Slider* slider = healthSlider.get()) slider->SetRange(0.0f, max);
}

void UIPlayerLifeBar::SetHealth(std::int32_t health) {
  if (Engine::UI::Slider* slider = healthSlider.get())
    slider->SetValueWithoutNotify(static_cast<float>(health));
}

void UIPlayerLifeBar::SetShielded(bool shielded) {
  shielded_ = shielded;
  Paint();
}

void UIPlayerLifeBar::Paint() {
  Engine::UI::Image* fill = fillImage.get();
  if (!fill) return;
  fill->setColor(shielded_ ? shieldedColor : normalColor);
  // The shield's picture takes precedence over the bot's, so a shielded bot shows the shield. A
  // picture the scene leaves unset keeps the sprite already on the image.
  const Engine::AssetRef<Engine::Sprite>& picture = shielded_ ? m_shieldedFill
                                                    : isBot_  ? m_botFill
                                                              : m_normalFill;
  if (picture) fill->setSprite(picture.asset);
}

}  // namespace Game::UI
