#pragma once
// Game::UI::NormalModeHUDPanel: the normal match's HUD, with the marker that points to the nearest chest
// still taking coins. The mode controller names that chest twice a second; with none (every chest full)
// the marker rests on the screen centre.
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/match/AHUDPanel.h"

namespace Game::Entities::Props {
class Chest;
}

namespace Game::UI {

class ChestLocalizatorHUD;

class NormalModeHUDPanel : public AHUDPanel {
 public:
  Engine::Ref<ChestLocalizatorHUD> m_chestLocalizator;

  static void Describe(Engine::TypeBuilder<NormalModeHUDPanel>& type);

  void SetChestLocalizatorTarget(const Entities::Props::Chest* chest);
  void SetLocalizatorVisible(bool visible);
};

}  // namespace Game::UI
