#pragma once
// Game::UI::NormalModeResultScreenPanel: the normal match's result: the fighter's rank and character, its
// bug and fighter kills, its score and the coins it banked, numbers in the player's number format. The
// banked coins go into the localized wording at its "?" (m_savedMoneyValueText's LocalizedText calls
// OnCoinsSavedLocalized after each translation, so a language change keeps the number).
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/match/AResultScreenPanel.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::UI {

class NormalModeResultScreenPanel : public AResultScreenPanel {
 public:
  Engine::Ref<Engine::UI::Image> m_rankImage;
  Engine::Ref<Engine::UI::Image> m_character;
  Engine::Ref<Engine::UI::Text> m_killedEnemyValueText;
  Engine::Ref<Engine::UI::Text> m_killedPlayersValueText;
  Engine::Ref<Engine::UI::Text> m_savedMoneyValueText;
  Engine::Ref<Engine::UI::Text> m_scoreValueText;

  static void Describe(Engine::TypeBuilder<NormalModeResultScreenPanel>& type);

  void Configure(const Entities::Player& player) override;
  void OnCoinsSavedLocalized();
  [[nodiscard]] std::int32_t coins() const { return coins_; }

 private:
  std::int32_t coins_ = 0;
};

}  // namespace Game::UI
