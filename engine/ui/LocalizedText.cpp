#include "engine/ui/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(LocalizedText, Behaviour);

void LocalizedText::setTerm(std::string term) {
  m_term = std::move(term);
  if (isActiveAndEnabled()) Localize();
}

void LocalizedText::Localize() {
  const Localization* localization = UiSystem::Get().localization();
  // No term yet (one added from code, before its term is set): the text stays as it is.
  if (Text* text = GetComponent<Text>(); text && !m_term.empty())
    text->setText(localization ? localization->Translate(m_term) : m_term);
  onLocalized.Raise();
  for (const EventBinding& binding : m_onLocalized) binding.Invoke();
}

void LocalizedText::OnEnable() {
  if (Localization* localization = UiSystem::Get().localization())
    languageChanged_ = localization->onLanguageChanged.Subscribe([this] { Localize(); });
  Localize();
}

void LocalizedText::OnDisable() {
  languageChanged_.Reset();
}

}  // namespace Engine::UI
