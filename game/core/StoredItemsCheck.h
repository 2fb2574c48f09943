#pragma once
// Game::StoredItemsCheck: makes the owned lists read from the save file safe to index with the catalogue
// before the load rebuilds the derived lists from them. The file is outside data, and the rebuild and
// the shop index catalogue lists by the stored ids and levels.
//
// After Repair: every owned id is a catalogue index and appears once (the first entry wins); power-up
// levels lie in 0 ... the power-up's highest level; upgrade levels are not negative (levels above the
// catalogue are clamped afterwards by the player data's own rules); the upgrade list has at most one
// entry per catalogue upgrade and entry i has id i, so a list stored out of order is rebuilt by id (the
// levels are read by position). What it changed is logged in one line.
#include <cstdint>

#include "game/core/GameDatas.h"

namespace Game {

class GameAssets;

class StoredItemsCheck {
 public:
  // Answers the number of entries dropped or changed.
  [[nodiscard]] static std::int32_t Repair(GameDatas::UnlockableItems& items, const GameAssets& assets);
};

}  // namespace Game
