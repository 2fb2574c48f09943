/*
 * Finds a font file once, at construction, and hands out one Font per pixel size from a map.
 */
#include "engine/render/FontLibrary.h"

#include <spdlog/spdlog.h>

#include <array>
#include <cstdio>
#include <stdexcept>

namespace Engine {

namespace {
constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

FontLibrary::FontLibrary(TextureAtlas& atlas) : file_(FindDefaultFont()), atlas_(atlas) {}

std::filesystem::path FontLibrary::FindDefaultFont() {
  std::string found;
  if (FILE* pipe = popen("fc-match -f '%{file}' 'DejaVu Sans' 2>/dev/null", "r")) {
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) found += buffer.data();
    pclose(pipe);
  }
  // fc-match may be absent or name a file that does not exist; both lead to the fallback path.
  if (!found.empty() && std::filesystem::is_regular_file(found)) return found;
  return kFallbackFont;
}

Font* FontLibrary::Get(int pixelSize) {
  if (failed_) return nullptr;
  auto& font = fonts_[pixelSize];
  if (font) return font.get();
  try {
    font = std::make_unique<Font>(file_, pixelSize, atlas_);
  } catch (const std::runtime_error& error) {
    spdlog::error("{}; text will not be drawn", error.what());
    // The flag stops every size, including those made earlier, so the error is logged once rather
    // than on each request.
    failed_ = true;
    fonts_.erase(pixelSize);
    return nullptr;
  }
  return font.get();
}

}  // namespace Engine
