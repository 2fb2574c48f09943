/*
 * Reads, writes, renames and deletes files in one folder, addressed by plain names. A name is
 * first checked and joined to the root; an operation that may create a file then makes sure the
 * folder exists, does its work, and reports failure through its result and an optional message.
 * Whole-file replacement goes through a synced temporary and a rename, and start-up cleanup
 * recognises leftovers by the same name marker. Operations that complete a change end in
 * KeepChanges, which does something only in the browser build.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/core/EngineContext.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// In the browser the folder lives in memory and is copied to IndexedDB by the page (web/quillmoor-pre.js).
EM_JS(void, quillmoor_persist_data_folder, (), {
  if (Module.quillmoorPersist) Module.quillmoorPersist();
});
#endif

namespace Engine {

namespace {

// Called after every change to a data folder, so a browser tab closed right after a save keeps it.
void KeepChanges() {
#ifdef __EMSCRIPTEN__
  quillmoor_persist_data_folder();
#endif
}

// Temporaries are ".<name>.tmp-XXXXXX"; no valid plain name starts with "." and carries this marker.
constexpr std::string_view kTempMarker = ".tmp-";

// Matches names built by ReplaceAtomically, such as ".prefs.json.tmp-a1B2c3"; the two must change
// together or leftovers are no longer found.
bool IsTemporaryName(const std::string& fileName) {
  return fileName.size() > 1 && fileName.front() == '.' && fileName.find(kTempMarker) != std::string::npos;
}

// Number 0 is the newest copy and has no number in its name: "prefs.json.corrupt", then
// "prefs.json.corrupt.1" and "prefs.json.corrupt.2".
std::string NumberedCopy(const std::string& base, int number) {
  return number == 0 ? base : base + "." + std::to_string(number);
}

// Returns false in every case so a caller can report and leave in one statement; with a null error
// the message is dropped.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

std::string SystemError(const std::string& what, const std::filesystem::path& path, int code) {
  return what + " " + path.string() + ": " + std::strerror(code);
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  // Two owners of one descriptor would close it twice, and the second close could hit an unrelated
  // file that had reused the number.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    // Negative after a failed open or an earlier Close(), so nothing is closed twice.
    if (fd_ >= 0) ::close(fd_);
  }
  [[nodiscard]] int get() const { return fd_; }
  // Closes now and reports the result: a deferred write error may only show here.
  [[nodiscard]] bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

}  // namespace

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

namespace {
struct PersistentFolder {
  DataFolder folder{DataFolder::DefaultRoot()};
};
const EngineContext::Registration<PersistentFolder> registration{EngineContext::Part::DataFolder};
}  // namespace

DataFolder& DataFolder::Persistent() {
  return EngineContext::Get<PersistentFolder>(EngineContext::Part::DataFolder).folder;
}

void DataFolder::SetPersistentRoot(std::filesystem::path root) {
  // Only the path changes: references already taken from Persistent() stay valid and see the new
  // root, and files under the old root are not moved.
  Persistent().root_ = std::move(root);
}

std::filesystem::path DataFolder::DefaultRoot() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, since it would make the folder depend on the working
  // directory.
  if (xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "quillmoor";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "quillmoor";
  return std::filesystem::path("quillmoor-data");
}

bool DataFolder::IsValidName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Without a slash the name is a single path component. A NUL would end the path early once it
  // reaches a system call as a C string.
  return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::optional<std::filesystem::path> DataFolder::PathOf(std::string_view name) const {
  if (!IsValidName(name)) return std::nullopt;
  // Joining an absolute path would discard root_, but a valid name holds no slash and so cannot be
  // absolute.
  return root_ / std::filesystem::path(name);
}

std::optional<std::filesystem::path> DataFolder::CheckedPath(std::string_view name,
                                                             std::string* error) const {
  auto path = PathOf(name);
  if (!path) Fail(error, "invalid data file name '" + std::string(name) + "'");
  return path;
}

bool DataFolder::Exists(std::string_view name) const {
  const auto path = PathOf(name);
  std::error_code ignored;
  return path && std::filesystem::is_regular_file(*path, ignored);
}

std::optional<std::string> DataFolder::Read(std::string_view name, std::string* error,
                                            std::size_t maxBytes) const {
  const auto path = CheckedPath(name, error);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    Fail(error, SystemError("cannot open", *path, errno));
    return std::nullopt;
  }
  std::string contents;
  char buffer[8192];
  // The last block is usually short: read() then fails, yet gcount() still tells how much arrived.
  // A 10000-byte file gives blocks of 8192 and 1808, then a count of 0 ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    const auto count = static_cast<std::size_t>(in.gcount());
    // Checked before appending, so contents never grows past maxBytes; a file of exactly maxBytes
    // is accepted.
    if (contents.size() + count > maxBytes) {
      Fail(error, path->string() + " is larger than " + std::to_string(maxBytes) + " bytes");
      return std::nullopt;
    }
    contents.append(buffer, count);
  }
  // The end of the file also sets the fail bit, so only bad() tells a real read error from a
  // normal finish.
  if (in.bad()) {
    Fail(error, "read error in " + path->string());
    return std::nullopt;
  }
  return contents;
}

std::ofstream DataFolder::Create(std::string_view name, std::string* error) const {
  std::ofstream out;
  const auto path = CheckedPath(name, error);
  if (!path || !EnsureFolder(error)) {
    // A stream that was never opened still reports good, so the failure has to be set by hand.
    out.setstate(std::ios::failbit);
    return out;
  }
  out.open(*path, std::ios::binary | std::ios::trunc);
  if (!out) Fail(error, SystemError("cannot create", *path, errno));
  return out;
}

std::ifstream DataFolder::Open(std::string_view name, std::string* error) const {
  std::ifstream in;
  const auto path = CheckedPath(name, error);
  if (!path) {
    in.setstate(std::ios::failbit);
    return in;
  }
  in.open(*path, std::ios::binary);
  if (!in) Fail(error, SystemError("cannot open", *path, errno));
  return in;
}

bool DataFolder::EnsureFolder(std::string* error) const {
  std::error_code code;
  std::filesystem::create_directories(root_, code);
  // The error code decides, not the return value, which is also false when the folder already
  // exists.
  if (code) return Fail(error, "cannot create data folder " + root_.string() + ": " + code.message());
  return true;
}

bool DataFolder::WriteTemp(int fd, std::string_view contents, const std::string& tempPath,
                           std::string* error) const {
  if (Faulted(ReplaceStep::Write)) return Fail(error, "write to " + tempPath + " failed (injected)");
  std::size_t written = 0;
  while (written < contents.size()) {
    // write() may take fewer bytes than asked, so each round continues from what is already
    // written.
    const ssize_t count = ::write(fd, contents.data() + written, contents.size() - written);
    if (count < 0 && errno == EINTR) continue;
    // A count of 0 is treated as a failure too; retrying it could loop forever.
    if (count <= 0) return Fail(error, SystemError("cannot write", tempPath, errno));
    written += static_cast<std::size_t>(count);
  }
  if (Faulted(ReplaceStep::Sync)) return Fail(error, "sync of " + tempPath + " failed (injected)");
  // The data must reach the disk before the caller renames, or a power loss could leave the target
  // name on an incomplete file.
  if (::fsync(fd) != 0) return Fail(error, SystemError("cannot sync", tempPath, errno));
  return true;
}

bool DataFolder::ReplaceAtomically(std::string_view name, std::string_view contents,
                                   std::string* error) const {
  const auto target = CheckedPath(name, error);
  if (!target || !EnsureFolder(error)) return false;
  // The temporary file lives in the same folder so the rename never crosses file systems.
  std::string tempName(".");
  tempName.append(name).append(kTempMarker).append("XXXXXX");
  std::string tempPath = (root_ / tempName).string();
  if (Faulted(ReplaceStep::CreateTemp))
    return Fail(error, "cannot create a temporary file for " + target->string() + " (injected)");
  // mkstemp overwrites the X's inside tempPath, so from here on it holds the real name used by the
  // rename and the unlink.
  FileDescriptor fd(::mkstemp(tempPath.data()));
  if (fd.get() < 0) return Fail(error, SystemError("cannot create a temporary file for", *target, errno));
  // mkstemp makes the file private; give it the usual mode. Failing that only keeps it private.
  (void)::fchmod(fd.get(), 0644);
  bool ok = WriteTemp(fd.get(), contents, tempPath, error);
  // Close() stands first so it runs even after a failed write; testing ok second keeps the earlier
  // error message.
  if (!fd.Close() && ok) ok = Fail(error, SystemError("cannot close", tempPath, errno));
  if (ok && Faulted(ReplaceStep::Rename))
    ok = Fail(error, "cannot rename over " + target->string() + " (injected)");
  // The target is first touched here, and the rename swaps it in one step; every failure before
  // this leaves the old file as it was.
  if (ok && std::rename(tempPath.c_str(), target->c_str()) != 0)
    ok = Fail(error, SystemError("cannot rename over", *target, errno));
  if (!ok) {
    ::unlink(tempPath.c_str());
    return false;
  }
  // Make the rename itself durable; a failure here cannot undo it, so it is not reported.
  FileDescriptor folder(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
  KeepChanges();
  return true;
}

bool DataFolder::Append(std::string_view name, std::string_view contents, std::string* error) const {
  const auto path = CheckedPath(name, error);
  if (!path || !EnsureFolder(error)) return false;
  std::ofstream out(*path, std::ios::binary | std::ios::app);
  if (!out) return Fail(error, SystemError("cannot open", *path, errno));
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  // Pushes buffered bytes out now, so a full disk shows in the stream state tested below instead
  // of going unnoticed in the destructor.
  out.flush();
  if (!out) return Fail(error, "cannot append to " + path->string());
  KeepChanges();
  return true;
}

std::optional<std::uintmax_t> DataFolder::SizeOf(std::string_view name) const {
  const auto path = PathOf(name);
  std::error_code code;
  if (!path || !std::filesystem::is_regular_file(*path, code)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(*path, code);
  if (code) return std::nullopt;
  return size;
}

bool DataFolder::Rename(std::string_view from, std::string_view to, std::string* error) const {
  const auto source = CheckedPath(from, error);
  // Both names are checked before either is used; when both are invalid, the message is about the
  // second.
  const auto target = CheckedPath(to, error);
  if (!source || !target) return false;
  std::error_code code;
  std::filesystem::rename(*source, *target, code);
  if (code) return Fail(error, "cannot rename " + source->string() + ": " + code.message());
  KeepChanges();
  return true;
}

bool DataFolder::Delete(std::string_view name, std::string* error) const {
  const auto path = CheckedPath(name, error);
  if (!path) return false;
  std::error_code code;
  // Removing a missing file sets no error code, which is why deleting it counts as success.
  std::filesystem::remove(*path, code);
  if (code) return Fail(error, "cannot delete " + path->string() + ": " + code.message());
  KeepChanges();
  return true;
}

bool DataFolder::MoveAside(std::string_view name, std::string_view suffix, std::string* error) const {
  const auto from = CheckedPath(name, error);
  // The suffix becomes part of a name and is checked with it, so it cannot lead out of the folder.
  const auto to = CheckedPath(std::string(name) + std::string(suffix), error);
  if (!from || !to) return false;
  std::error_code code;
  if (!std::filesystem::exists(*from, code))
    return Fail(error, "cannot move " + from->string() + " aside: it does not exist");
  // Shift the older copies up by one, dropping the oldest, so an earlier fault stays inspectable.
  const std::string base = to->string();
  // With three copies kept, ".2" is deleted, ".1" becomes ".2", the unnumbered copy becomes ".1",
  // and its name is then free for the new one.
  std::filesystem::remove(NumberedCopy(base, kMaxAsideCopies - 1), code);
  // Runs from the oldest down so each rename lands on a number just freed; counting up would
  // overwrite copies still to be moved.
  for (int number = kMaxAsideCopies - 2; number >= 0; --number) {
    const std::string older = NumberedCopy(base, number);
    if (std::filesystem::exists(older, code))
      std::filesystem::rename(older, NumberedCopy(base, number + 1), code);
  }
  std::filesystem::rename(*from, *to, code);
  if (code) return Fail(error, "cannot move " + from->string() + " aside: " + code.message());
  KeepChanges();
  return true;
}

int DataFolder::RemoveStaleTemporaries() const {
  int removed = 0;
  std::error_code code;
  // A folder that does not exist yet gives an empty iteration through the error code, so a first
  // start answers 0.
  for (const auto& entry : std::filesystem::directory_iterator(root_, code)) {
    if (!entry.is_regular_file(code) || !IsTemporaryName(entry.path().filename().string())) continue;
    if (std::filesystem::remove(entry.path(), code)) ++removed;
  }
  if (removed > 0) KeepChanges();
  return removed;
}

}  // namespace Engine
