#pragma once
// Game::ArenaB: the second arena's kind; no scene uses it yet.
#include "game/match/AMap.h"

namespace Game {

class ArenaB : public AMap {
 protected:
  void LoadEnvironement() override {}
};

}  // namespace Game
