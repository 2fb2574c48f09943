/*
 * Prints the match fingerprint at a fixed frame interval, read once at wake-up, and disables
 * itself when that interval is not positive.
 */
#include "game/match/StateHashReporter.h"

#include <iostream>

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/match/MatchStateHash.h"

namespace Game {

ENGINE_REGISTER_TYPE(StateHashReporter, Engine::Behaviour);

void StateHashReporter::Awake() {
  every_ = GameManager::isInitialized() ? GameManager::launch().stateHashEvery : 0;
  if (every_ <= 0) setEnabled(false);
}

void StateHashReporter::LateUpdate() {
  const std::int64_t frame = Engine::Time::frameCount();
  // Disabling in Awake keeps zero from reaching this division. An interval of 60 prints at frames
  // 60, 120 and so on.
  if (frame % every_ != 0) return;
  std::cout << "state hash frame " << frame << ": " << MatchStateHash::Format(MatchStateHash::Compute())
            << std::endl;
}

}  // namespace Game
