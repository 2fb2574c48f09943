/*
 * Restyles the texts under this object and toggles the backing plates. Each pass records the look
 * of texts not met before, drops entries whose text is gone, then styles from the recorded look,
 * so repeated passes never build on their own result.
 */
#include "game/ui/match/HighContrastHud.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/PlayOptions.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(HighContrastHud, Engine::Behaviour);

void HighContrastHud::Describe(Engine::TypeBuilder<HighContrastHud>& type) {
  type.field("m_backings", &HighContrastHud::m_backings);
}

void HighContrastHud::OnEnable() {
  Apply();
}

void HighContrastHud::Apply() {
  Apply(PlayOptions::Current().highContrastHud);
}

Engine::Color HighContrastHud::Brightened(Engine::Color color) {
  const float brightest = std::max({color.r, color.g, color.b});
  if (brightest <= 0.0f) return {1.0f, 1.0f, 1.0f, 1.0f};  // a black text turns white, not invisible
  // Dividing by the largest channel keeps the ratios: (0.5, 0.25, 0) becomes (1, 0.5, 0). Alpha is
  // forced to 1, so authored transparency is dropped.
  return {color.r / brightest, color.g / brightest, color.b / brightest, 1.0f};
}

void HighContrastHud::Apply(bool highContrast) {
  highContrast_ = highContrast;
  for (const Engine::Ref<Engine::GameObject>& backing : m_backings)
    if (Engine::GameObject* plate = backing.get()) plate->SetActive(highContrast);

  found_.clear();
  gameObject().GetComponentsInChildren<Engine::UI::Text>(found_, true);
  for (Engine::UI::Text* text : found_) {
    const bool known = std::any_of(texts_.begin(), texts_.end(),
                                   [text](const Authored& authored) { return authored.text.get() == text; });
    // Recorded before any styling below; a text recorded afterwards would keep the bright colour
    // as its authored one.
    if (!known)
      texts_.push_back({text, text->color(), text->effect(), text->effectColor(), text->effectDistance()});
  }
  // Must precede the loop, which dereferences every remaining entry unchecked.
  std::erase_if(texts_, [](const Authored& authored) { return !authored.text; });
  for (const Authored& authored : texts_) {
    Engine::UI::Text& text = *authored.text;
    if (highContrast) {
      text.setColor(Brightened(authored.color));
      text.setEffect(Engine::UI::TextEffect::Outline, kOutline, {kOutlineWidth, -kOutlineWidth});
    } else {
      text.setColor(authored.color);
      text.setEffect(authored.effect, authored.effectColor, authored.effectDistance);
    }
  }
}

}  // namespace Game::UI
