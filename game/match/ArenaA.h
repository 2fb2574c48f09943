#pragma once
// Game::ArenaA: an arena of the game. Its scene is built from the Tiled map by ArenaMapLoader beside it, so
// it needs no preparation of its own.
#include "game/match/AMap.h"

namespace Game {

class ArenaA : public AMap {
 protected:
  void LoadEnvironement() override {}
};

}  // namespace Game
