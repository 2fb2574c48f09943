/*
 * Forwards the chest marker's target and visibility to the marker widget, and does nothing when
 * none is assigned.
 */
#include "game/ui/match/NormalModeHUDPanel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/entities/props/Chest.h"
#include "game/ui/match/ChestLocalizatorHUD.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(NormalModeHUDPanel, AHUDPanel);

void NormalModeHUDPanel::Describe(Engine::TypeBuilder<NormalModeHUDPanel>& type) {
  type.field("m_chestLocalizator", &NormalModeHUDPanel::m_chestLocalizator);
}

void NormalModeHUDPanel::SetChestLocalizatorTarget(const Entities::Props::Chest* chest) {
  ChestLocalizatorHUD* marker = m_chestLocalizator.get();
  if (!marker) return;
  if (chest) {
    // Passes the position as it is at this call, so following another chest takes a new call.
    marker->SetTarget(chest->transform().position());
    return;
  }
  // Half the screen size is the centre: 1920 by 1080 gives (960, 540), converted to a world point.
  // Without a main camera no new target is set.
  if (const Engine::Camera* camera = Engine::Camera::main())
    marker->SetTarget(camera->ScreenToWorldPoint(Engine::UI::UiSystem::Get().screen().size * 0.5f));
}

void NormalModeHUDPanel::SetLocalizatorVisible(bool visible) {
  if (ChestLocalizatorHUD* marker = m_chestLocalizator.get()) marker->SetVisible(visible);
}

}  // namespace Game::UI
