#pragma once
// Game::UI::LanguageSelector: the settings' language carousel. When enabled it shows the stored
// language; next and previous wrap around the Language values, and each shown language is stored at
// once (which switches the game's texts) and named in its own term ("English", "French") in m_languageText.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/types/Identifiers.h"

namespace Engine::UI {
class Text;
}

namespace Game::UI {

class PushButton;

class LanguageSelector : public Engine::Behaviour {
 public:
  Engine::Ref<PushButton> m_nextButton;
  Engine::Ref<PushButton> m_previousButton;
  Engine::Ref<Engine::UI::Text> m_languageText;

  static void Describe(Engine::TypeBuilder<LanguageSelector>& type);

  void OnEnable() override;
  void OnDisable() override;

  void Next();
  void Previous();
  void UpdateLanguage(Types::Language language);

 private:
  Types::Language current_ = Types::Language::English;
  Engine::Subscription nextClicked_, previousClicked_;
};

}  // namespace Game::UI
