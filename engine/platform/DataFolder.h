#pragma once
// Engine::DataFolder: the persistent folder where the game keeps its preferences, save file, caches and
// analytics. Files are addressed by plain names ("Quillmoor.sav"); a name with a separator, "." or ".."
// is refused, so nothing outside the folder is ever touched.
//
// Invariants callers rely on:
//  - ReplaceAtomically() either leaves the new contents in place or leaves the old file untouched; it
//    never leaves a half-written file under the target name, and a failure is always reported.
//  - Read() never reads more than the given bound; a larger file is an error, not a truncation.
//  - The folder itself is created on the first write.
//
// The folder the game uses is Persistent(): $XDG_DATA_HOME/quillmoor, else ~/.local/share/quillmoor,
// unless SetPersistentRoot() (the --data-dir flag) chose another one at start-up. That is a part of the
// engine context, set on the main thread before anything reads or writes data; tests make their own
// DataFolder on a temporary folder instead.
//
// In the browser the folder is an IndexedDB file system: every successful ReplaceAtomically, Append,
// Delete and MoveAside asks the page to copy it to the browser's storage. Streams from Create() are not
// followed; writers that must persist use ReplaceAtomically.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class DataFolder {
 public:
  // The steps of ReplaceAtomically(), named so a test can make one of them fail.
  enum class ReplaceStep : std::uint8_t { CreateTemp, Write, Sync, Rename };
  // Answers true to make that step fail as if the system had refused it.
  using FaultInjector = std::function<bool(ReplaceStep)>;

  static constexpr std::size_t kDefaultMaxRead = std::size_t{16} << 20;
  static constexpr int kMaxAsideCopies = 3;

  explicit DataFolder(std::filesystem::path root);

  // The folder the game uses (see the header paragraph).
  [[nodiscard]] static DataFolder& Persistent();
  static void SetPersistentRoot(std::filesystem::path root);
  // $XDG_DATA_HOME/quillmoor when XDG_DATA_HOME is an absolute path, else $HOME/.local/share/quillmoor,
  // else ./quillmoor-data when not even HOME is set.
  [[nodiscard]] static std::filesystem::path DefaultRoot();

  [[nodiscard]] const std::filesystem::path& root() const { return root_; }
  [[nodiscard]] static bool IsValidName(std::string_view name);
  // root() / name, or nullopt for an invalid name.
  [[nodiscard]] std::optional<std::filesystem::path> PathOf(std::string_view name) const;

  [[nodiscard]] bool Exists(std::string_view name) const;
  // The whole file; nullopt with *error set when missing, unreadable or larger than maxBytes.
  [[nodiscard]] std::optional<std::string> Read(std::string_view name, std::string* error = nullptr,
                                                std::size_t maxBytes = kDefaultMaxRead) const;
  // Streams for writers and readers that work on streams (the save file). Create() truncates.
  // A failed open answers a stream whose fail() is set, with *error set.
  [[nodiscard]] std::ofstream Create(std::string_view name, std::string* error = nullptr) const;
  [[nodiscard]] std::ifstream Open(std::string_view name, std::string* error = nullptr) const;

  // Writes contents to a temporary file in this folder, flushes it to disk and renames it over name.
  [[nodiscard]] bool ReplaceAtomically(std::string_view name, std::string_view contents,
                                       std::string* error = nullptr) const;
  // Appends to name (created if missing), for logs written a batch at a time.
  [[nodiscard]] bool Append(std::string_view name, std::string_view contents,
                            std::string* error = nullptr) const;
  // The size of a regular file, nullopt when there is none.
  [[nodiscard]] std::optional<std::uintmax_t> SizeOf(std::string_view name) const;
  // Renames from over to (replacing it); both are names in this folder.
  [[nodiscard]] bool Rename(std::string_view from, std::string_view to, std::string* error = nullptr) const;
  // Deleting a file that does not exist succeeds.
  [[nodiscard]] bool Delete(std::string_view name, std::string* error = nullptr) const;
  // Renames name to name + suffix ("prefs.json" -> "prefs.json.corrupt"). Older copies are kept,
  // numbered from the newest ("prefs.json.corrupt.1" is the one before), up to kMaxAsideCopies in all;
  // the oldest beyond that is dropped.
  [[nodiscard]] bool MoveAside(std::string_view name, std::string_view suffix = ".corrupt",
                               std::string* error = nullptr) const;

  // Deletes the temporaries ReplaceAtomically() leaves behind when the process is killed mid-write.
  // Called once at start-up, before anything writes; answers how many were removed.
  int RemoveStaleTemporaries() const;

  void setFaultInjector(FaultInjector injector) { faultInjector_ = std::move(injector); }

 private:
  [[nodiscard]] bool EnsureFolder(std::string* error) const;
  [[nodiscard]] bool Faulted(ReplaceStep step) const { return faultInjector_ && faultInjector_(step); }
  [[nodiscard]] std::optional<std::filesystem::path> CheckedPath(std::string_view name,
                                                                 std::string* error) const;
  [[nodiscard]] bool WriteTemp(int fd, std::string_view contents, const std::string& tempPath,
                               std::string* error) const;

  std::filesystem::path root_;
  FaultInjector faultInjector_;
};

}  // namespace Engine
