#include "game/core/NotPersistedSaveFile.h"

#include <spdlog/spdlog.h>

namespace Game {

std::optional<GameDatas::CloudDatas> NotPersistedSaveFile::Load() {
  return std::nullopt;
}

bool NotPersistedSaveFile::Save(const GameDatas::CloudDatas& /*datas*/) {
  if (warned_) return true;
  warned_ = true;
  spdlog::warn("GameDatas: no save file yet; this run's progress (currencies, owned items) is not persisted");
  return true;
}

}  // namespace Game
