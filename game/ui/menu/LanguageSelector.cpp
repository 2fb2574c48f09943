/*
 * Steps through the languages and applies each one as it is shown. Both buttons and the initial
 * display go through UpdateLanguage, which keeps current_, the player data and the text in step.
 * The click subscriptions last only while the component is enabled.
 */
#include "game/ui/menu/LanguageSelector.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/PushButton.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(LanguageSelector, Engine::Behaviour);

void LanguageSelector::Describe(Engine::TypeBuilder<LanguageSelector>& type) {
  type.field("m_nextButton", &LanguageSelector::m_nextButton)
      .field("m_previousButton", &LanguageSelector::m_previousButton)
      .field("m_languageText", &LanguageSelector::m_languageText);
}

void LanguageSelector::OnEnable() {
  if (PushButton* button = m_nextButton.get()) nextClicked_ = button->onClick.Subscribe([this] { Next(); });
  if (PushButton* button = m_previousButton.get())
    previousClicked_ = button->onClick.Subscribe([this] { Previous(); });
  // Without an initialised game root there is no stored language to read, so the text stays as it
  // was.
  if (GameManager::isInitialized()) UpdateLanguage(GameManager::datas().language());
}

void LanguageSelector::OnDisable() {
  nextClicked_.Reset();
  previousClicked_.Reset();
}

void LanguageSelector::Next() {
  UpdateLanguage(Types::EnumStep(current_, 1));
}

void LanguageSelector::Previous() {
  UpdateLanguage(Types::EnumStep(current_, -1));
}

void LanguageSelector::UpdateLanguage(Types::Language language) {
  current_ = language;
  // Stored before the text is set, so that Translate already works in the new language and gives
  // its name in its own term.
  if (GameManager::isInitialized()) GameManager::datas().setLanguage(language);
  Widgets::SetText(m_languageText, Widgets::Translate(Engine::EnumToString(language)));
}

}  // namespace Game::UI
