#include "game/core/CloudDatasFile.h"

#include <cstdint>
#include <filesystem>
#include <span>

#include <spdlog/spdlog.h>

#include "engine/platform/Md5.h"
#include "engine/serialization/nrbf/Error.h"
#include "engine/serialization/nrbf/Reader.h"
#include "engine/serialization/nrbf/Writer.h"

namespace Game {

std::string CloudDatasFile::path() const {
  return folder_.root().string() + "/" + std::string(kFileName);
}

std::string CloudDatasFile::StampOf(std::string_view bytes) {
  return Engine::Md5::HexDigest(bytes);
}

std::optional<CloudDatasFile::Stored> CloudDatasFile::Read(std::string_view name) const {
  if (!folder_.Exists(name)) {
    // Something else in the save's place (a folder, a pipe) is not ours to move; saving over it fails.
    std::error_code ignored;
    if (const auto where = folder_.PathOf(name);
        name == kFileName && where && std::filesystem::exists(*where, ignored))
      ReportSaveFailure(path() + " is not a file");
    return std::nullopt;
  }
  std::string error;
  const std::optional<std::string> bytes = folder_.Read(name, &error, kMaxFileBytes);
  if (!bytes) {
    Quarantine(name, error);
    return std::nullopt;
  }
  std::optional<CloudDatasGraph::Loaded> loaded = Parse(*bytes, &error);
  if (!loaded) {
    Quarantine(name, error);
    return std::nullopt;
  }
  if (loaded->drops.count > 0) {
    spdlog::warn("CloudDatas - {} unusable entries dropped from {} (first: {})", loaded->drops.count, name,
                 loaded->drops.first);
  }
  return Stored{std::move(loaded->datas), StampOf(*bytes)};
}

std::optional<CloudDatasGraph::Loaded> CloudDatasFile::Parse(std::string_view bytes, std::string* error) {
  const std::span<const std::uint8_t> stream(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             bytes.size());
  Engine::Nrbf::ReadResult read = Engine::Nrbf::Reader::TryRead(stream);
  if (!read.ok()) {
    *error = read.error;
    return std::nullopt;
  }
  try {
    return CloudDatasGraph::FromDocument(*read.document);
  } catch (const Engine::Nrbf::Error& mismatch) {
    *error = mismatch.what();
    return std::nullopt;
  }
}

std::optional<GameDatas::CloudDatas> CloudDatasFile::LoadDatas(std::string_view committedStamp) const {
  std::optional<Stored> current = Read(kFileName);
  if (current && (committedStamp.empty() || current->stamp == committedStamp))
    return std::move(current->datas);
  std::optional<Stored> backup = Read(kBackupFileName);
  if (current) {
    if (backup && backup->stamp == committedStamp) {
      spdlog::warn(
          "CloudDatas - the last save was cut short before the settings were written; loading {}, "
          "the last completed save",
          kBackupFileName);
      return std::move(backup->datas);
    }
    // Neither is the one the settings name (they were reset or restored by hand): the newest wins.
    spdlog::warn("CloudDatas - {} is not the save the settings were written with; loading it", kFileName);
    return std::move(current->datas);
  }
  if (!backup) return std::nullopt;
  spdlog::warn("CloudDatas - no readable {}; loading the previous save from {}", kFileName, kBackupFileName);
  return std::move(backup->datas);
}

std::string CloudDatasFile::Serialize(const GameDatas::CloudDatas& datas) {
  const std::vector<std::uint8_t> bytes = Engine::Nrbf::Writer::Write(CloudDatasGraph::ToDocument(datas));
  return {bytes.begin(), bytes.end()};
}

bool CloudDatasFile::KeepBackup(std::string_view newStamp, std::string_view committedStamp) const {
  if (!folder_.Exists(kFileName)) return true;
  std::string error;
  const std::optional<std::string> bytes = folder_.Read(kFileName, &error, kMaxFileBytes);
  if (!bytes) return true;  // nothing worth keeping; the load moves it aside
  const std::string stamp = StampOf(*bytes);
  if (stamp == newStamp) return true;  // the same progress again: the backup stays one save older
  if (committedStamp.empty()) {
    // No completed save known (settings from before stamps, or lost): keep it if it reads as a save.
    if (!Parse(*bytes, &error)) return true;
  } else if (stamp != committedStamp) {
    return true;  // written but never completed: not worth a backup
  }
  if (folder_.ReplaceAtomically(kBackupFileName, *bytes, &error)) return true;
  ReportSaveFailure("cannot keep the previous save: " + error);
  return false;
}

std::optional<std::string> CloudDatasFile::SaveDatas(const GameDatas::CloudDatas& datas,
                                                     std::string_view committedStamp) const {
  return SaveBytes(Serialize(datas), committedStamp);
}

std::optional<std::string> CloudDatasFile::SaveBytes(std::string_view bytes,
                                                     std::string_view committedStamp) const {
  std::string stamp = StampOf(bytes);
  // Without the backup a save cut before the settings follow could not be undone: no backup, no save.
  if (!KeepBackup(stamp, committedStamp)) return std::nullopt;
  std::string error;
  if (!folder_.ReplaceAtomically(kFileName, bytes, &error)) {
    ReportSaveFailure(error);
    return std::nullopt;
  }
  if (failing_) spdlog::info("CloudDatas - progress saved again to {}", path());
  failing_ = false;
  return stamp;
}

void CloudDatasFile::ReportSaveFailure(const std::string& why) const {
  // Said once until a save succeeds: the progress stays in memory and every save point tries again.
  if (failing_) {
    spdlog::debug("CloudDatas - progress still not saved: {}", why);
    return;
  }
  failing_ = true;
  spdlog::error("CloudDatas - progress not saved, kept in memory until a save succeeds: {}", why);
}

void CloudDatasFile::Reset() {
  for (std::string_view name : {kFileName, kBackupFileName}) {
    std::string error;
    if (!folder_.Delete(name, &error)) spdlog::error("CloudDatas - cannot delete {}: {}", name, error);
  }
}

void CloudDatasFile::Quarantine(std::string_view name, const std::string& why) const {
  std::string error;
  if (folder_.MoveAside(name, kQuarantineSuffix, &error)) {
    spdlog::warn("CloudDatas - unreadable save file {} moved to {}{}: {}", name, name, kQuarantineSuffix,
                 why);
    return;
  }
  spdlog::error("CloudDatas - unreadable save file {} ({}) could not be moved aside: {}", name, why, error);
}

}  // namespace Game
