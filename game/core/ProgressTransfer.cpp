#include "game/core/ProgressTransfer.h"

#include <spdlog/spdlog.h>

#include "engine/platform/Preferences.h"
#include "game/core/CloudDatasFile.h"

namespace Game {

ProgressTransfer::ProgressTransfer(const Engine::DataFolder& data, std::string preferencesFileName)
    : data_(data), export_(data.root() / kFolderName), preferencesFileName_(std::move(preferencesFileName)) {}

bool ProgressTransfer::ReadChecked(const Engine::DataFolder& from, Files& files, std::string* error) const {
  const std::string where = from.root().string() + "/";
  const auto save = from.Read(CloudDatasFile::kFileName, error, CloudDatasFile::kMaxFileBytes);
  if (!save) return false;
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
  files = {*save, *preferences};
  return true;
}

bool ProgressTransfer::Write(const Engine::DataFolder& to, const Files& files, std::string* error) const {
  // The preferences first: should the save's write fail, the old progress stays with the new settings,
  // which is a state the game can always load.
  return to.ReplaceAtomically(preferencesFileName_, files.preferences, error) &&
         to.ReplaceAtomically(CloudDatasFile::kFileName, files.save, error);
}

bool ProgressTransfer::Export(std::string* error) const {
  Files files;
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
  if (!Write(data_, files, error)) {
    spdlog::error("ProgressTransfer: import not written: {}", *error);
    return false;
  }
  spdlog::info("ProgressTransfer: progress imported from {}", export_.root().string());
  return true;
}

}  // namespace Game
