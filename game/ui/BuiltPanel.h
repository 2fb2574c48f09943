#pragma once
// Game::UI::OpenBuiltPanel: opens a screen that is built in code rather than placed in the scene (its rows
// follow data). The first time a scene's UI manager is asked for it, a full-screen canvas is made under the
// manager, the panel is added and built there and registered with the manager; afterwards it is only
// opened. Either way it opens over the current panel, so back returns to whichever panel opened it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeDescriptor.h"
#include "game/ui/AUIManager.h"
#include "game/ui/ScreenBuilder.h"

namespace Game::UI {

// `build` fills the new panel's screen (called from the panel's own Open, it may reach private members).
template <typename Panel, typename Build>
Panel& OpenBuiltPanel(AUIManager& manager, const std::string& name, int sortingOrder, Build build) {
  if (manager.HasPanel(Engine::TypeOf<Panel>::descriptor)) return *manager.OpenPanel<Panel>();
  Engine::GameObject& screen = ScreenBuilder::Screen(manager.gameObject(), name, sortingOrder);
  auto* panel = screen.AddComponent<Panel>();
  build(*panel);
  manager.AddPanel(*panel);
  manager.OpenPanel<Panel>();
  return *panel;
}

}  // namespace Game::UI
