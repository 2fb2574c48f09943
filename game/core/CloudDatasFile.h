#pragma once
// Game::CloudDatasFile: the progress record's home, "Quillmoor.sav" in the data folder, holding the
// graph CloudDatasGraph describes as an MS-NRBF stream.
//
// Invariants callers rely on:
//  - A write goes to a temporary file that is flushed and renamed over the save: an interrupted or
//    failed write leaves the previous save intact. A failure is answered false, so the player data stay
//    dirty and the next save tries again; it is logged once until a save succeeds again. Something that
//    is not a file in the save's place (a folder) loads as no record and is reported the same way.
//  - An unreadable file (truncated, corrupt, too large, another root class) is never deleted: it is
//    renamed to "Quillmoor.sav.corrupt" (older ones numbered, a few kept), and the load answers no record, so
//    the player starts fresh while support can still recover the old progress.
//  - Loaded owned lists hold only ids of their enumerations and no nulls (dropped entries are logged in
//    one line); the catalogue checks of the rebuild happen in GameDatas::UnlockableItems::Load.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DataFolder.h"
#include "game/core/CloudDatasGraph.h"
#include "game/core/GameDatas.h"

namespace Game {

class CloudDatasFile final : public GameDatas::SaveFile {
 public:
  static constexpr std::string_view kFileName = "Quillmoor.sav";
  static constexpr std::string_view kQuarantineSuffix = ".corrupt";
  // Far above any real save (a full one is a few kilobytes); a larger file is refused unread.
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

  // The folder must outlive this object.
  explicit CloudDatasFile(const Engine::DataFolder& folder) : folder_(folder) {}

  // The folder path followed by "/Quillmoor.sav".
  [[nodiscard]] std::string path() const;
  // The stored record, or nullopt when there is no file or it was unreadable (and then moved aside).
  [[nodiscard]] std::optional<GameDatas::CloudDatas> LoadDatas() const;
  [[nodiscard]] bool SaveDatas(const GameDatas::CloudDatas& datas) const;
  // Deletes the file if it exists.
  void Reset() override;

  // A save file's bytes read as LoadDatas reads them, with nothing moved aside: nullopt with *error set
  // when they are not a save.
  [[nodiscard]] static std::optional<CloudDatasGraph::Loaded> Parse(std::string_view bytes,
                                                                    std::string* error);
  // The bytes of a save file as it would be written.
  [[nodiscard]] static std::string Serialize(const GameDatas::CloudDatas& datas);

  [[nodiscard]] std::optional<GameDatas::CloudDatas> Load() override { return LoadDatas(); }
  [[nodiscard]] bool Save(const GameDatas::CloudDatas& datas) override { return SaveDatas(datas); }

 private:
  void Quarantine(const std::string& why) const;
  void ReportSaveFailure(const std::string& why) const;

  const Engine::DataFolder& folder_;
  mutable bool failing_ = false;
};

}  // namespace Game
