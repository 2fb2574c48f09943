#pragma once
// Game::ProgressTransfer: the player's progress (the save file) and settings (the preferences) copied to and
// from the folder "export" inside the data folder, to move them to another device or keep a copy.
//
// Export copies both files as they are on disk (save the player data first). Import reads both from the
// export folder and checks them with the readers the game loads them with (the save's and the
// preferences'); only when both pass does it replace the data folder's files, as one save of the game's:
// the save file first (the completed save before it kept as its backup), then the preferences, naming
// the imported save by its stamp. An import cut between the two (the process killed) loads as the
// progress from before it, whole; the player imports again. A missing, unreadable or malformed file
// changes nothing, in either folder. The export folder is a second
// DataFolder, so its files are written atomically and, in the browser, kept in the page's storage with the
// rest of the data folder.
#include <string>
#include <string_view>

#include "engine/platform/DataFolder.h"

namespace Game {

class ProgressTransfer {
 public:
  static constexpr std::string_view kFolderName = "export";

  // Both folders' files: the save file and the given preferences file. The data folder must outlive this.
  ProgressTransfer(const Engine::DataFolder& data, std::string preferencesFileName);

  [[nodiscard]] const Engine::DataFolder& exportFolder() const { return export_; }
  // False with *error set when a file is missing, not usable or could not be written.
  [[nodiscard]] bool Export(std::string* error) const;
  [[nodiscard]] bool Import(std::string* error) const;

 private:
  struct Files {
    std::string save;
    std::string preferences;
  };
  // Both files of a folder, each checked; nothing when one is missing or does not pass.
  [[nodiscard]] bool ReadChecked(const Engine::DataFolder& from, Files& files, std::string* error) const;
  [[nodiscard]] bool Write(const Engine::DataFolder& to, const Files& files, std::string* error) const;
  [[nodiscard]] bool WriteAsSave(const Files& files, std::string* error) const;

  const Engine::DataFolder& data_;
  Engine::DataFolder export_;
  std::string preferencesFileName_;
};

}  // namespace Game
