#pragma once
// Engine::FontLibrary: the game's font (DejaVu Sans, found through fontconfig's fc-match, with Debian's
// usual path as the fallback) at any pixel size, each size made once and kept. A font file that cannot
// be opened is logged once; Get() then answers null and text is not drawn.
#include <filesystem>
#include <map>
#include <memory>

#include "engine/render/Font.h"

namespace Engine {

class FontLibrary {
 public:
  // Glyphs of every size go into `atlas`, which must outlive the library.
  explicit FontLibrary(TextureAtlas& atlas);
  FontLibrary(std::filesystem::path file, TextureAtlas& atlas) : file_(std::move(file)), atlas_(atlas) {}

  [[nodiscard]] Font* Get(int pixelSize);
  [[nodiscard]] const std::filesystem::path& file() const { return file_; }
  static std::filesystem::path FindDefaultFont();

 private:
  std::filesystem::path file_;
  TextureAtlas& atlas_;
  std::map<int, std::unique_ptr<Font>> fonts_;
  bool failed_ = false;
};

}  // namespace Engine
