#pragma once
// Game::NotPersistedSaveFile: the save-file seam the running game uses until the save file format is
// wired in. It reads nothing (every start is a first start for the progress) and keeps writes in memory
// only, saying so once in the log. The settings are not affected: they live in the preferences.
#include "game/core/GameDatas.h"

namespace Game {

class NotPersistedSaveFile final : public GameDatas::SaveFile {
 public:
  [[nodiscard]] std::optional<GameDatas::CloudDatas> Load() override;
  [[nodiscard]] bool Save(const GameDatas::CloudDatas& datas) override;
  void Reset() override {}

 private:
  bool warned_ = false;
};

}  // namespace Game
