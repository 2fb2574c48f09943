/*
 * Fills one text with the figures of the fighter passed in, then asks the currency display to
 * refresh. The figures are read once, at the call, so later changes to the fighter do not appear
 * until ShowResult is called again.
 */
#include "game/ui/match/ResultPanelStandIn.h"

#include "engine/platform/Culture.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/ui/UISoftCurrencyUpdater.h"
#include "game/ui/match/LocalizedFormat.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(ResultPanelStandIn, AUIPanel);

void ResultPanelStandIn::Describe(Engine::TypeBuilder<ResultPanelStandIn>& type) {
  type.field("m_text", &ResultPanelStandIn::m_text);
}

void ResultPanelStandIn::ShowResult(const Entities::Player& fighter) {
  Engine::UI::Text* figures = m_text.get();
  // Without a text the method ends here, and the balance update below is not triggered either.
  if (!figures) return;
  // Coins are a currency amount: grouped in the player's number format.
  const std::string banked = GameManager::currentCulture().FormatN0(fighter.savedCoins());
  // The banked coins go in as a finished string, such as 12,345 in an English format, while the
  // other figures are passed as plain integers.
  figures->setText(LocalizedFormat("RESULT_TITLE") + "\n\n" +
                   LocalizedFormat("RESULT_SCORE", fighter.score()) + "\n" +
                   LocalizedFormat("RESULT_FIGHTERS", fighter.killCount()) + "\n" +
                   LocalizedFormat("RESULT_BUGS", fighter.mobKillCount()) + "\n" +
                   LocalizedFormat("RESULT_BANKED", banked));
  // The match's coins reach the balance shown below the figures.
  UISoftCurrencyUpdater::TriggerUpdate();
}

std::string ResultPanelStandIn::text() const {
  const Engine::UI::Text* figures = m_text.get();
  return figures ? figures->text() : std::string();
}

}  // namespace Game::UI
