#pragma once
// Game::UI::HUDExp: the HUD's experience bar. It shows the score made inside the current level, out of
// the score the next level asks (the level curve of Helpers::ScoringHelper); at the top level it only
// turns m_levelMaxColor. A level change recomputes the bar from the score last shown, so a jump of
// several levels at once still shows the right remainder. Beside the bar, the level's rank icon
// (m_rankIcon, from the catalogue) and number (m_levelText).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {
class Image;
class Slider;
class Text;
}  // namespace Engine::UI

namespace Game::UI {

class HUDExp : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::UI::Slider> m_xpSlider;
  Engine::Ref<Engine::UI::Image> m_fillBar;
  Engine::Color m_defaultColor = Engine::Color::White();
  Engine::Color m_levelMaxColor = Engine::Color::White();
  Engine::Ref<Engine::UI::Image> m_rankIcon;
  Engine::Ref<Engine::UI::Text> m_levelText;
  std::int32_t currentLevelScore = 0;
  std::int32_t nextLevelScore = 0;

  static void Describe(Engine::TypeBuilder<HUDExp>& type);

  void setScore(std::int32_t score);
  void setLevel(std::int32_t level);

 private:
  void ShowRank(std::int32_t level);

  std::int32_t score_ = 0;
};

}  // namespace Game::UI
