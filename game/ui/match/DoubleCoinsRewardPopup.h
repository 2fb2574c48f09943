#pragma once
// Game::UI::DoubleCoinsRewardPopup: a popup of the match that shows an amount of coins (in the player's
// number format). The match's UI manager holds it; no flow of the game opens it yet.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/AClosablePopup.h"

namespace Engine::UI {
class Text;
}

namespace Game::UI {

class DoubleCoinsRewardPopup : public AClosablePopup {
 public:
  Engine::Ref<Engine::UI::Text> m_coinsValueText;

  static void Describe(Engine::TypeBuilder<DoubleCoinsRewardPopup>& type);

  void setCoinsValue(std::int32_t coins);
};

}  // namespace Game::UI
