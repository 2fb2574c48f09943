#pragma once
// Game::CloudDatasFile: the progress record's home, "Quillmoor.sav" in the data folder, holding the
// graph CloudDatasGraph describes as an MS-NRBF stream, with the previous completed save beside it as
// "Quillmoor.sav.bak".
//
// A save is complete once the preferences are written after the save file, carrying the save file's
// stamp (the MD5 of its bytes): the caller passes the stamp the preferences hold ("committed"). So:
//  - Before a write replaces the completed save, that file is copied to the backup; a save file that was
//    written but never completed (the process died before the preferences followed) is simply replaced,
//    so the backup is always a completed save.
//  - A load answers the save file when it carries the committed stamp (or no stamp is known); when it
//    does not and the backup does, the last save was cut between its two files and the backup is the
//    completed one. An unreadable or missing save file falls back to the backup too.
//
// Invariants callers rely on:
//  - A write goes to a temporary file that is flushed and renamed over the save: an interrupted or
//    failed write leaves the previous save intact. A failure is answered nullopt, so the player data stay
//    dirty and the next save tries again; it is logged once until a save succeeds again. Something that
//    is not a file in the save's place (a folder) loads as no record and is reported the same way.
//  - An unreadable file (truncated, corrupt, too large, another root class) is never deleted: it is
//    renamed to "<name>.corrupt" (older ones numbered, a few kept), so support can still recover it.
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
  static constexpr std::string_view kBackupFileName = "Quillmoor.sav.bak";
  static constexpr std::string_view kQuarantineSuffix = ".corrupt";
  // Far above any real save (a full one is a few kilobytes); a larger file is refused unread.
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

  // The folder must outlive this object.
  explicit CloudDatasFile(const Engine::DataFolder& folder) : folder_(folder) {}

  // The folder path followed by "/Quillmoor.sav".
  [[nodiscard]] std::string path() const;
  // The completed record (see the header), or nullopt when neither file holds a readable one.
  [[nodiscard]] std::optional<GameDatas::CloudDatas> LoadDatas(std::string_view committedStamp = {}) const;
  // The new file's stamp, or nullopt when it could not be written (the files on disk are unchanged).
  [[nodiscard]] std::optional<std::string> SaveDatas(const GameDatas::CloudDatas& datas,
                                                     std::string_view committedStamp = {}) const;
  // The same for bytes already in the file's format (an imported save, written exactly as it came).
  [[nodiscard]] std::optional<std::string> SaveBytes(std::string_view bytes,
                                                     std::string_view committedStamp = {}) const;
  // Deletes the file and its backup: the player asked to start again.
  void Reset() override;

  // A save file's bytes read as LoadDatas reads them, with nothing moved aside: nullopt with *error set
  // when they are not a save.
  [[nodiscard]] static std::optional<CloudDatasGraph::Loaded> Parse(std::string_view bytes,
                                                                    std::string* error);
  // The bytes of a save file as it would be written, and the stamp of such bytes.
  [[nodiscard]] static std::string Serialize(const GameDatas::CloudDatas& datas);
  [[nodiscard]] static std::string StampOf(std::string_view bytes);

  [[nodiscard]] std::optional<GameDatas::CloudDatas> Load(std::string_view committedStamp) override {
    return LoadDatas(committedStamp);
  }
  [[nodiscard]] std::optional<std::string> Save(const GameDatas::CloudDatas& datas,
                                                std::string_view committedStamp) override {
    return SaveDatas(datas, committedStamp);
  }

 private:
  struct Stored {
    GameDatas::CloudDatas datas;
    std::string stamp;
  };
  // The record in one file; nullopt when missing or unreadable (and then moved aside).
  [[nodiscard]] std::optional<Stored> Read(std::string_view name) const;
  // Copies the save file to the backup when it is the completed save; false when that copy failed.
  [[nodiscard]] bool KeepBackup(std::string_view newStamp, std::string_view committedStamp) const;
  void Quarantine(std::string_view name, const std::string& why) const;
  void ReportSaveFailure(const std::string& why) const;

  const Engine::DataFolder& folder_;
  mutable bool failing_ = false;
};

}  // namespace Game
