/*
 * Registers the controller base type as a kind of Behaviour.
 */
#include "game/input/AInputController.h"

namespace Game::Input {

ENGINE_REGISTER_TYPE(AInputController, Engine::Behaviour);

}  // namespace Game::Input
