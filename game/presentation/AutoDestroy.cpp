/*
 * Hands the engine a delayed destroy at Start, so no countdown is kept here.
 */
#include "game/presentation/AutoDestroy.h"

#include "engine/core/GameObject.h"

namespace Game::Misc {

ENGINE_REGISTER_TYPE(AutoDestroy, Engine::Behaviour);

void AutoDestroy::Start() {
  Engine::Destroy(&gameObject(), m_time);
}

}  // namespace Game::Misc
