/*
 * Fills the result screen from the fighter once Configure is called. Most values are written
 * straight into their widgets, but the banked coins take a second route: the number is stored, the
 * wording is localized afresh, and the localization callback puts the number into it. The same
 * callback serves later translations, which is why the amount is kept in a field.
 */
#include "game/ui/match/NormalModeResultScreenPanel.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameAssets.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(NormalModeResultScreenPanel, AResultScreenPanel);

void NormalModeResultScreenPanel::Describe(Engine::TypeBuilder<NormalModeResultScreenPanel>& type) {
  using S = NormalModeResultScreenPanel;
  type.field("m_rankImage", &S::m_rankImage)
      .field("m_character", &S::m_character)
      .field("m_killedEnemyValueText", &S::m_killedEnemyValueText)
      .field("m_killedPlayersValueText", &S::m_killedPlayersValueText)
      .field("m_savedMoneyValueText", &S::m_savedMoneyValueText)
      .field("m_scoreValueText", &S::m_scoreValueText)
      .message("OnCoinsSavedLocalized", &S::OnCoinsSavedLocalized);
}

void NormalModeResultScreenPanel::Configure(const Entities::Player& player) {
  // Culture and assets both come from the game manager, so without it the panel keeps what it
  // already shows.
  if (!GameManager::isInitialized()) return;
  const Engine::Culture& culture = GameManager::currentCulture();
  Widgets::SetRankIcon(m_rankImage, player.level());
  const GameAssets& assets = GameManager::assets();
  const auto character = static_cast<std::size_t>(player.characterId());
  // A negative id turns into a huge value in the cast to size_t and fails this test too, leaving
  // the character image unchanged.
  if (character < assets.characters.size())
    Widgets::SetSprite(m_character, assets.characters[character].preview);
  Widgets::SetText(m_killedEnemyValueText, culture.FormatN0(player.mobKillCount()));
  Widgets::SetText(m_killedPlayersValueText, culture.FormatN0(player.killCount()));
  Widgets::SetText(m_scoreValueText, culture.FormatN0(player.score()));
  // Set before the localization below, whose callback reads it.
  coins_ = player.savedCoins();
  // From the wording again: the text may still hold the number of an earlier match.
  Engine::UI::Text* saved = m_savedMoneyValueText.get();
  auto* wording = saved ? saved->gameObject().GetComponent<Engine::UI::LocalizedText>() : nullptr;
  if (wording)
    wording->Localize();  // which calls OnCoinsSavedLocalized
  else
    OnCoinsSavedLocalized();
}

void NormalModeResultScreenPanel::OnCoinsSavedLocalized() {
  Engine::UI::Text* saved = m_savedMoneyValueText.get();
  if (!saved || !GameManager::isInitialized()) return;
  const std::string amount = GameManager::currentCulture().FormatN0(coins_);
  std::string text = saved->text();
  // Replaces each "?" and resumes after the inserted amount, so inserted characters are never
  // searched. With "Saved ?" and 37, the match is at 6 and the next search starts at 8. A wording
  // without "?" stays as it is.
  for (std::size_t at = text.find('?'); at != std::string::npos; at = text.find('?', at + amount.size()))
    text.replace(at, 1, amount);
  saved->setText(text);
}

}  // namespace Game::UI
