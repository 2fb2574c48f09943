/*
 * Builds the reset question's loss text from the player data and the configured starting set. It
 * is rebuilt at each enable, so it follows purchases and language changes made since the last
 * opening.
 */
#include "game/ui/menu/ResetConfirmationPopup.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/ui/WidgetHelpers.h"
#include "game/ui/match/LocalizedFormat.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(ResetConfirmationPopup, AConfirmPopup);

void ResetConfirmationPopup::Describe(Engine::TypeBuilder<ResetConfirmationPopup>& type) {
  type.field("m_lossText", &ResetConfirmationPopup::m_lossText);
}

void ResetConfirmationPopup::OnEnable() {
  AConfirmPopup::OnEnable();
  if (GameManager::isInitialized()) Widgets::SetText(m_lossText, DescribeLoss());
}

std::string ResetConfirmationPopup::DescribeLoss() {
  const GameDatas& datas = GameManager::datas();
  const GameConfig::GameSettings& game = GameManager::config().game;
  // Counts only what exceeds the starting set: 5 owned with 2 at the start gives 3, while 1 owned
  // with 2 gives 0 rather than -1.
  const auto beyond = [](std::int32_t owned, std::size_t starting) {
    return std::max(0, owned - static_cast<std::int32_t>(starting));
  };
  std::int32_t upgradeLevels = 0;
  // Sums levels, not upgrades: levels 2, -1 and 3 add up to 5, as a negative level counts as 0.
  for (const auto& upgrade : datas.upgrades()) upgradeLevels += std::max(0, upgrade.m_level);
  const Engine::Culture& culture = GameManager::currentCulture();
  return LocalizedFormat(
      "RESET_LOSS", culture.FormatN0(datas.softCurrency()), culture.FormatN0(datas.hardCurrency()),
      beyond(datas.unlockedCharactersCount(), game.defaultUnlockedCharacters.size()),
      beyond(datas.unlockedWeaponsCount(), game.defaultUnlockedWeapons.size()),
      beyond(datas.unlockedPowerUpsCount(), game.defaultUnlockedPowerUps.size()), upgradeLevels);
}

}  // namespace Game::UI
