#pragma once
// Game::UI::FreeCoinsRewardPopup: shows coins the player was just given (the shop's tutorial reward). The
// opener sets coinsValue right after OpenPopup; the text shows it in the root's culture ("n0"). It grants
// nothing itself.
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/ui/AClosablePopup.h"

namespace Engine::UI {
class Text;
}

namespace Game::UI {

class FreeCoinsRewardPopup : public AClosablePopup {
 public:
  Engine::Ref<Engine::UI::Text> m_coinsValueText;

  static void Describe(Engine::TypeBuilder<FreeCoinsRewardPopup>& type);

  void setCoinsValue(std::int32_t coins);
};

}  // namespace Game::UI
