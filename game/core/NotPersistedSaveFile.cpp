/*
 * Stands in for a save file by loading nothing and dropping every save, warning on the first.
 */
#include "game/core/NotPersistedSaveFile.h"

#include <spdlog/spdlog.h>

namespace Game {

std::optional<GameDatas::CloudDatas> NotPersistedSaveFile::Load(std::string_view /*committedStamp*/) {
  return std::nullopt;
}

std::optional<std::string> NotPersistedSaveFile::Save(const GameDatas::CloudDatas& /*datas*/,
                                                      std::string_view /*committedStamp*/) {
  // An empty stamp, unlike nullopt, still counts as an answer, so later saves return it silently.
  if (warned_) return std::string();
  warned_ = true;
  spdlog::warn("GameDatas: no save file yet; this run's progress (currencies, owned items) is not persisted");
  return std::string();
}

}  // namespace Game
