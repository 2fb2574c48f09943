#pragma once
// Engine::UI::LocalizedText: keeps the Text on its object showing the translation of m_term in the
// current language. It localizes when enabled, when the term changes and on every language change of
// UiSystem's localization; after each, onLocalized is raised and then the m_onLocalized calls of scene
// data run (screens that patch numbers into the wording bind those). Without a localization service
// the term itself is shown; with an empty term the text is left as it is.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventBinding.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {

class LocalizedText : public Behaviour {
 public:
  [[nodiscard]] const std::string& term() const { return m_term; }
  void setTerm(std::string term);
  void Localize();

  Event<> onLocalized;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<LocalizedText>& type) {
    type.field("m_term", &LocalizedText::m_term).field("m_onLocalized", &LocalizedText::m_onLocalized);
  }

 private:
  std::string m_term;
  std::vector<EventBinding> m_onLocalized;
  Subscription languageChanged_;
};

}  // namespace Engine::UI
