#pragma once
// Game::ArenaB: the second arena, the keep (close quarters). Its scene is built from the Tiled map by
// ArenaMapLoader beside it, so it needs no preparation of its own.
#include "game/match/AMap.h"

namespace Game {

class ArenaB : public AMap {
 protected:
  void LoadEnvironement() override {}
};

}  // namespace Game
