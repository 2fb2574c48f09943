/*
 * Passes the effect to GameEntities at Start.
 */
#include "game/presentation/Effect.h"

#include "game/match/GameEntities.h"

namespace Game::Misc {

ENGINE_REGISTER_TYPE(Effect, Engine::Behaviour);

void Effect::Start() {
  GameEntities::Add(*this);
}

}  // namespace Game::Misc
