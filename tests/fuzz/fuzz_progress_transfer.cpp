// The export folder's two files are outside data (copied from another device, or edited): any bytes as
// the exported settings and save must leave the data folder untouched with one error, or be imported as
// one completed save that the next start loads. An input is the settings' bytes, then a NUL, then the
// save's bytes (no NUL: the export has no save file).
#include <unistd.h>

#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "game/core/CloudDatasFile.h"
#include "game/core/GameDatas.h"
#include "game/core/ProgressTransfer.h"

namespace {

namespace fs = std::filesystem;
using Game::CloudDatasFile;
constexpr std::string_view kPreferences = "preferences.json";

void WriteRaw(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

std::string ReadRaw(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One data folder for the whole run, on a memory file system where there is one (every write is
// flushed), holding a completed save that each input starts from.
struct Folder {
  Folder() {
    spdlog::set_level(spdlog::level::off);
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "quillmoor-fuzz-transfer-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    const Engine::DataFolder data(root);
    Game::GameDatas::CloudDatas progress;
    progress.softCurrency = 1234;
    save = CloudDatasFile::Serialize(progress);
    preferences = R"({"SaveStamp": ")" + CloudDatasFile::StampOf(save) + R"(", "TutorialDone": 1})";
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  void Reset() const {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(root)) fs::remove_all(entry.path(), ignored);
    WriteRaw(root / CloudDatasFile::kFileName, save);
    WriteRaw(root / kPreferences, preferences);
    fs::create_directory(root / Game::ProgressTransfer::kFolderName);
  }

  fs::path root;
  std::string save;
  std::string preferences;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const Folder folder;
  // The game refuses larger files unread.
  if (size > CloudDatasFile::kMaxFileBytes) return 0;
  folder.Reset();
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  const std::size_t split = input.find('\0');
  const std::string_view preferences = input.substr(0, split);
  const fs::path exported = folder.root / Game::ProgressTransfer::kFolderName;
  WriteRaw(exported / kPreferences, preferences);
  if (split != std::string_view::npos)
    WriteRaw(exported / CloudDatasFile::kFileName, input.substr(split + 1));

  const Engine::DataFolder data(folder.root);
  const Game::ProgressTransfer transfer(data, std::string(kPreferences));
  std::string error;
  if (!transfer.Import(&error)) {
    // Nothing changed, and the player is told why.
    if (error.empty() || ReadRaw(folder.root / CloudDatasFile::kFileName) != folder.save ||
        ReadRaw(folder.root / kPreferences) != folder.preferences)
      __builtin_trap();
    return 0;
  }
  // Imported: the save as it came, the one before it as the backup, and settings that name it, equal to
  // the exported ones otherwise.
  const std::string save(input.substr(split + 1));
  if (ReadRaw(folder.root / CloudDatasFile::kFileName) != save ||
      ReadRaw(folder.root / CloudDatasFile::kBackupFileName) != folder.save)
    __builtin_trap();
  std::string ignored;
  const auto stored = Engine::Preferences::Parse(ReadRaw(folder.root / kPreferences), &ignored);
  auto expected = Engine::Preferences::Parse(preferences, &ignored);
  if (!stored || !expected) __builtin_trap();
  const std::string stamp = CloudDatasFile::StampOf(save);
  (*expected)[std::string(Game::GameDatas::kSaveStampKey)] = stamp;
  if (*stored != *expected) __builtin_trap();
  // The next start loads it, and it exports again.
  if (!CloudDatasFile(data).LoadDatas(stamp) || !transfer.Export(&error)) __builtin_trap();
  return 0;
}
