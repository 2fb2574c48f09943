#pragma once
// Game::UI::ResultPanelStandIn: the match's result screen until the result work replaces it: the figures
// of the match that ended (m_text), the coin and diamond balances (the banked coins count up into the
// coins) and the retry and menu buttons the scene binds to the match controller.
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/AUIPanel.h"

namespace Engine::UI {
class Text;
}
namespace Game::Entities {
class Player;
}

namespace Game::UI {

class ResultPanelStandIn : public AUIPanel {
 public:
  Engine::Ref<Engine::UI::Text> m_text;

  static void Describe(Engine::TypeBuilder<ResultPanelStandIn>& type);

  void ShowResult(const Entities::Player& fighter);
  [[nodiscard]] std::string text() const;
};

}  // namespace Game::UI
