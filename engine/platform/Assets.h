#pragma once
// Engine::Assets: where the game's read-only data (scenes, texts, terms, sprites) live.
//
// The root defaults to the folder the build configured (QUILLMOOR_ASSET_DIR) and may be replaced once at
// start-up, before anything loads, for example by a folder next to the executable. This is a documented
// engine singleton: it is set on the main thread before any reader runs and read-only after that.
#include <filesystem>
#include <string_view>

namespace Engine {

class Assets {
 public:
  [[nodiscard]] static const std::filesystem::path& root();
  static void setRoot(std::filesystem::path root);
  // root() / relative; relative uses '/' separators ("texts/nicknames.txt").
  [[nodiscard]] static std::filesystem::path Path(std::string_view relative);

 private:
  static std::filesystem::path& storage();
};

}  // namespace Engine
