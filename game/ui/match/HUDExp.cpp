/*
 * Drives the experience bar from two inputs that arrive separately, the total score and the level.
 * setLevel fixes where the level starts and how long the bar is, and setScore measures the total
 * from that start. The last score is kept in score_ so that a level change can redraw the bar by
 * itself.
 */
#include "game/ui/match/HUDExp.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameAssets.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/entities/collectibles/ScoringHelper.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(HUDExp, Engine::Behaviour);

void HUDExp::Describe(Engine::TypeBuilder<HUDExp>& type) {
  type.field("m_xpSlider", &HUDExp::m_xpSlider)
      .field("m_fillBar", &HUDExp::m_fillBar)
      .field("m_defaultColor", &HUDExp::m_defaultColor)
      .field("m_levelMaxColor", &HUDExp::m_levelMaxColor)
      .field("m_rankIcon", &HUDExp::m_rankIcon)
      .field("m_levelText", &HUDExp::m_levelText);
}

// Takes the total score, not the gain; the part made in earlier levels is subtracted here.
void HUDExp::setScore(std::int32_t score) {
  score_ = score;
  if (Engine::UI::Slider* slider = m_xpSlider.get())
    slider->SetValueWithoutNotify(static_cast<float>(score - currentLevelScore));
}

void HUDExp::setLevel(std::int32_t level) {
  if (!GameManager::isInitialized()) return;
  ShowRank(level);
  const GameConfig::GameSettings& game = GameManager::config().game;
  Engine::UI::Image* fill = m_fillBar.get();
  // The top level has no next step to measure, so the slider's range and currentLevelScore stay as
  // they were.
  if (level >= game.playerMaxLevel) {
    if (fill) fill->setColor(m_levelMaxColor);
    return;
  }
  if (fill) fill->setColor(m_defaultColor);
  currentLevelScore = Helpers::ScoringHelper::ScoreForLevel(level, game.levelScoreValueBase);
  nextLevelScore = Helpers::ScoringHelper::ScoreForLevel(level + 1, game.levelScoreValueBase);
  Engine::UI::Slider* slider = m_xpSlider.get();
  if (!slider) return;
  // If this level starts at 100 and the next at 250, the bar's maximum becomes 150 and a total of
  // 180 shows as 80.
  slider->SetRange(slider->minValue(), static_cast<float>(nextLevelScore - currentLevelScore));
  slider->SetValueWithoutNotify(static_cast<float>(score_ - currentLevelScore));
}

// The level term and the number stay apart: "LV" is the same in every language.
void HUDExp::ShowRank(std::int32_t level) {
  Widgets::SetText(m_levelText, "LV" + std::to_string(level));
  Widgets::SetRankIcon(m_rankIcon, level);
}

}  // namespace Game::UI
