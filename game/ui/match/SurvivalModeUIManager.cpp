/*
 * Registers the manager with AGameUIManager as its base type.
 */
#include "game/ui/match/SurvivalModeUIManager.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(SurvivalModeUIManager, AGameUIManager);

}  // namespace Game::UI
