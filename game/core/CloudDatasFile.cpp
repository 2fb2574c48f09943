#include "game/core/CloudDatasFile.h"

#include <cstdint>
#include <filesystem>
#include <span>

#include <spdlog/spdlog.h>

#include "engine/serialization/nrbf/Error.h"
#include "engine/serialization/nrbf/Reader.h"
#include "engine/serialization/nrbf/Writer.h"

namespace Game {

std::string CloudDatasFile::path() const {
  return folder_.root().string() + "/" + std::string(kFileName);
}

std::optional<GameDatas::CloudDatas> CloudDatasFile::LoadDatas() const {
  if (!folder_.Exists(kFileName)) {
    // Something else in the save's place (a folder, a pipe) is not ours to move; saving over it fails.
    std::error_code ignored;
    if (const auto where = folder_.PathOf(kFileName); where && std::filesystem::exists(*where, ignored))
      ReportSaveFailure(path() + " is not a file");
    return std::nullopt;
  }
  std::string error;
  const std::optional<std::string> bytes = folder_.Read(kFileName, &error, kMaxFileBytes);
  if (!bytes) {
    Quarantine(error);
    return std::nullopt;
  }
  std::optional<CloudDatasGraph::Loaded> loaded = Parse(*bytes, &error);
  if (!loaded) {
    Quarantine(error);
    return std::nullopt;
  }
  if (loaded->drops.count > 0) {
    spdlog::warn("CloudDatas - {} unusable entries dropped from {} (first: {})", loaded->drops.count, path(),
                 loaded->drops.first);
  }
  return std::move(loaded->datas);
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

std::string CloudDatasFile::Serialize(const GameDatas::CloudDatas& datas) {
  const std::vector<std::uint8_t> bytes = Engine::Nrbf::Writer::Write(CloudDatasGraph::ToDocument(datas));
  return {bytes.begin(), bytes.end()};
}

bool CloudDatasFile::SaveDatas(const GameDatas::CloudDatas& datas) const {
  std::string error;
  if (folder_.ReplaceAtomically(kFileName, Serialize(datas), &error)) {
    if (failing_) spdlog::info("CloudDatas - progress saved again to {}", path());
    failing_ = false;
    return true;
  }
  ReportSaveFailure(error);
  return false;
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
  std::string error;
  if (!folder_.Delete(kFileName, &error))
    spdlog::error("CloudDatas - cannot delete the save file: {}", error);
}

void CloudDatasFile::Quarantine(const std::string& why) const {
  std::string error;
  if (folder_.MoveAside(kFileName, kQuarantineSuffix, &error)) {
    spdlog::warn("CloudDatas - unreadable save file {} moved to {}{}: {}", path(), kFileName,
                 kQuarantineSuffix, why);
    return;
  }
  spdlog::error("CloudDatas - unreadable save file {} ({}) could not be moved aside: {}", path(), why, error);
}

}  // namespace Game
