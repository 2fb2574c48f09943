#pragma once
// Game::UI::HUDPanelStandIn: the match's HUD until the in-match HUD work replaces it: one line of the local
// fighter's values (m_text) and whatever the scene puts beside it (the pause button). Keys and pad buttons
// never reach its controls (the pad's A also fires), so it is authored with m_keyboardNavigation off.
#include "engine/core/Ref.h"
#include "game/ui/AUIPanel.h"

namespace Engine::UI {
class Text;
}
namespace Game::Entities {
class Player;
}

namespace Game::UI {

class HUDPanelStandIn : public AUIPanel {
 public:
  Engine::Ref<Engine::UI::Text> m_text;

  static void Describe(Engine::TypeBuilder<HUDPanelStandIn>& type);

  void ShowFighter(const Entities::Player& fighter);
  [[nodiscard]] std::string text() const;
};

}  // namespace Game::UI
