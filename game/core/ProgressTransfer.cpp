/*
 * Copies the save file and the preferences between the data folder and its export subfolder. Both
 * directions first pass through ReadChecked, which accepts the pair only when both files parse, so
 * a bad source stops before any write. Export then writes the bytes unchanged, while Import goes
 * through WriteAsSave, which stores the save first and rewrites the preferences to carry its new
 * stamp.
 */
#include "game/core/ProgressTransfer.h"

#include <spdlog/spdlog.h>

#include <variant>

#include "engine/platform/Preferences.h"
#include "game/core/CloudDatasFile.h"
#include "game/core/GameDatas.h"

namespace Game {

ProgressTransfer::ProgressTransfer(const Engine::DataFolder& data, std::string preferencesFileName)
    : data_(data), export_(data.root() / kFolderName), preferencesFileName_(std::move(preferencesFileName)) {}

bool ProgressTransfer::ReadChecked(const Engine::DataFolder& from, Files& files, std::string* error) const {
  const std::string where = from.root().string() + "/";
  const auto save = from.Read(CloudDatasFile::kFileName, error, CloudDatasFile::kMaxFileBytes);
  if (!save) return false;
  // Parsing serves only as a check; the raw bytes are what gets copied.
  if (!CloudDatasFile::Parse(*save, error)) {
    *error = where + std::string(CloudDatasFile::kFileName) + " is not a save file: " + *error;
    return false;
  }
  const auto preferences = from.Read(preferencesFileName_, error, std::size_t{64} << 10);
  if (!preferences) return false;
  std::vector<std::string> dropped;
  if (!Engine::Preferences::Parse(*preferences, error, &dropped)) {
    *error = where + preferencesFileName_ + " is not a preferences file: " + *error;
    return false;
  }
  // Filled only after both checks, so a failed read leaves the caller's files untouched.
  files = {*save, *preferences};
  return true;
}

bool ProgressTransfer::Write(const Engine::DataFolder& to, const Files& files, std::string* error) const {
  // The second file is written only if the first succeeded, so a failure can leave a new save
  // beside older preferences in the target folder.
  return to.ReplaceAtomically(CloudDatasFile::kFileName, files.save, error) &&
         to.ReplaceAtomically(preferencesFileName_, files.preferences, error);
}

bool ProgressTransfer::WriteAsSave(const Files& files, std::string* error) const {
  // The stamp the data folder's settings hold names its completed save, which becomes the backup.
  std::string committed;
  // Missing or unparsable current preferences, or a stamp that is not a string, are no error here:
  // committed stays empty and the import goes on.
  if (const auto current = data_.Read(preferencesFileName_, nullptr, std::size_t{64} << 10)) {
    std::string ignored;
    if (const auto entries = Engine::Preferences::Parse(*current, &ignored)) {
      const auto found = entries->find(GameDatas::kSaveStampKey);
      if (found != entries->end() && std::holds_alternative<std::string>(found->second))
        committed = std::get<std::string>(found->second);
    }
  }
  // The save has to come first because it yields the stamp the preferences must name.
  const std::optional<std::string> stamp = CloudDatasFile(data_).SaveBytes(files.save, committed);
  if (!stamp) {
    *error = "cannot write " + (data_.root() / CloudDatasFile::kFileName).string();
    return false;
  }
  // The imported settings name the imported save, whatever save they were exported beside.
  std::string ignored;
  Engine::Preferences::Entries entries = Engine::Preferences::Parse(files.preferences, &ignored).value();
  // Replaces any stamp that came with the exported settings; the other entries are kept as parsed.
  entries[std::string(GameDatas::kSaveStampKey)] = *stamp;
  return data_.ReplaceAtomically(preferencesFileName_, Engine::Preferences::Serialize(entries), error);
}

bool ProgressTransfer::Export(std::string* error) const {
  Files files;
  // The short circuit keeps an earlier export intact when the current files do not pass.
  if (!ReadChecked(data_, files, error) || !Write(export_, files, error)) return false;
  spdlog::info("ProgressTransfer: progress exported to {}", export_.root().string());
  return true;
}

bool ProgressTransfer::Import(std::string* error) const {
  Files files;
  if (!ReadChecked(export_, files, error)) {
    spdlog::warn("ProgressTransfer: nothing imported: {}", *error);
    return false;
  }
  if (!WriteAsSave(files, error)) {
    spdlog::error("ProgressTransfer: import not written: {}", *error);
    return false;
  }
  spdlog::info("ProgressTransfer: progress imported from {}", export_.root().string());
  return true;
}

}  // namespace Game
