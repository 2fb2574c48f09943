#pragma once
// Game::UI::ResetConfirmationPopup: asks before the progression reset. Each time it opens, m_lossText
// (optional) names what the player is about to lose: coins, diamonds and the characters, weapons,
// power-ups and upgrades owned beyond the starting ones.
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/AConfirmPopup.h"

namespace Engine::UI {
class Text;
}

namespace Game::UI {

class ResetConfirmationPopup : public AConfirmPopup {
 public:
  Engine::Ref<Engine::UI::Text> m_lossText;

  static void Describe(Engine::TypeBuilder<ResetConfirmationPopup>& type);

  void OnEnable() override;
  // The loss in the current language.
  [[nodiscard]] static std::string DescribeLoss();
};

}  // namespace Game::UI
