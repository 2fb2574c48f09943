#pragma once
// Game::StateHashReporter: with "--state-hash-every N", prints the match's state hash (MatchStateHash)
// on standard output at the end of every N-th frame, as "state hash frame F: H". Two runs with one seed,
// or a recorded session and its replay, print the same lines; the first line that differs names the
// frame by which the matches parted. Without the option it does nothing.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

namespace Game {

class StateHashReporter : public Engine::Behaviour {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  std::int64_t every_ = 0;
};

}  // namespace Game
