/*
 * Each setter stores its value and then pushes it to the widget that shows it, so the queries
 * answer from the stored copies and never from the widgets. The life bar and the coin counter are
 * checked here before use, while the rest goes through the Widgets helpers. Only setGoal skips a
 * repeated value.
 */
#include "game/entities/components/PlayerUI.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/WidgetHelpers.h"
#include "game/ui/match/UIPlayerCoins.h"
#include "game/ui/match/UIPlayerLifeBar.h"

namespace Game::Entities::Components {

ENGINE_REGISTER_TYPE(PlayerUI, Engine::Behaviour);

namespace Widgets = Game::UI::Widgets;

void PlayerUI::Describe(Engine::TypeBuilder<PlayerUI>& type) {
  type.field("m_nickname", &PlayerUI::m_nickname)
      .field("m_lifeBar", &PlayerUI::m_lifeBar)
      .field("m_rank", &PlayerUI::m_rank)
      .field("m_coins", &PlayerUI::m_coins)
      .field("m_animator", &PlayerUI::m_animator)
      .field("m_goal", &PlayerUI::m_goal)
      .field("m_pickupGoalIcon", &PlayerUI::m_pickupGoalIcon)
      .field("m_chestGoalIcon", &PlayerUI::m_chestGoalIcon)
      .field("m_fightGoalIcon", &PlayerUI::m_fightGoalIcon);
}

// Nickname and coins are never both switched on: the local fighter gets the coins, any other the
// nickname. SetBot comes before SetMaxHealth so that the stored maximum is applied in the new
// mode.
void PlayerUI::setIsLocalPlayer(bool value) {
  isLocalPlayer_ = value;
  Widgets::Show(m_nickname, !value);
  Widgets::Show(m_coins, value);
  if (Game::UI::UIPlayerLifeBar* bar = m_lifeBar.get()) {
    bar->SetBot(!value);
    bar->SetMaxHealth(maxHealth_);  // the bar's width per point may have changed
  }
}

void PlayerUI::setNickanme(const std::string& value) {
  // The original spelling is kept for nickanme(); only the shown text is upper case.
  nickanme_ = value;
  Widgets::SetText(m_nickname, Engine::Culture::ToUpper(value));
}

void PlayerUI::setMaxHealth(std::int32_t value) {
  maxHealth_ = value;
  if (Game::UI::UIPlayerLifeBar* bar = m_lifeBar.get()) bar->SetMaxHealth(value);
}

void PlayerUI::setHealth(std::int32_t value) {
  health_ = value;
  if (Game::UI::UIPlayerLifeBar* bar = m_lifeBar.get()) bar->SetHealth(value);
}

void PlayerUI::setRank(std::int32_t level) {
  rank_ = level;
  Widgets::SetRankIcon(m_rank, level);
  if (level > 0) Widgets::Fire(m_animator, "LevelUp");
}

// The old amount is not compared, so each call fires the trigger, even with an unchanged value.
void PlayerUI::setCoins(std::int32_t value) {
  coins_ = value;
  if (Game::UI::UIPlayerCoins* coins = m_coins.get()) coins->SetAmount(value);
  Widgets::Fire(m_animator, "CoinUp");
}

void PlayerUI::setShielded(bool value) {
  shielded_ = value;
  if (Game::UI::UIPlayerLifeBar* bar = m_lifeBar.get()) bar->SetShielded(value);
}

void PlayerUI::setGoal(Goal value) {
  // goal_ starts as None, so a first setGoal(None) leaves the icon object as it was set up.
  if (value == goal_) return;
  goal_ = value;
  Widgets::Show(m_goal, value != Goal::None);
  switch (value) {
    case Goal::Pickup:
      Widgets::SetSprite(m_goal, m_pickupGoalIcon);
      break;
    case Goal::Chest:
      Widgets::SetSprite(m_goal, m_chestGoalIcon);
      break;
    case Goal::Fight:
      Widgets::SetSprite(m_goal, m_fightGoalIcon);
      break;
    // The hidden icon keeps its last sprite, which the next goal replaces.
    case Goal::None:
      break;
  }
}

}  // namespace Game::Entities::Components
