/*
 * Destroys the whole game object, not just this component, when Destroy is called.
 */
#include "game/presentation/AnimationDestroy.h"

#include "engine/core/GameObject.h"

namespace Game::Misc {

ENGINE_REGISTER_TYPE(AnimationDestroy, Engine::Behaviour);

void AnimationDestroy::Destroy() {
  Engine::Destroy(&gameObject());
}

}  // namespace Game::Misc
