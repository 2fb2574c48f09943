#pragma once
// Game::NotPersistedSaveFile: the save-file seam the running game uses until the save file format is
// wired in. It reads nothing (every start is a first start for the progress) and keeps writes in memory
// only, saying so once in the log. The settings are not affected: they live in the preferences.
#include "game/core/GameDatas.h"

namespace Game {

class NotPersistedSaveFile final : public GameDatas::SaveFile {
 public:
  [[nodiscard]] std::optional<GameDatas::CloudDatas> Load(std::string_view committedStamp) override;
  // Answers an empty stamp: there is no file to tie the settings to.
  [[nodiscard]] std::optional<std::string> Save(const GameDatas::CloudDatas& datas,
                                                std::string_view committedStamp) override;
  void Reset() override {}

 private:
  bool warned_ = false;
};

}  // namespace Game
