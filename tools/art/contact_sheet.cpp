// Renders sprites into one contact-sheet PNG through SDL2_image, the same SVG rasterizer the game
// loads with, so what the sheet shows is what a phone shows. Usage:
//   contact_sheet <out.png> <cell pixels> <columns> <file.svg | folder>...
// Folders are walked recursively (files sorted by path). Each sprite is drawn at its own size
// (phone scale) and only scaled down when larger than a cell. The index of cells is printed to stdout.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layout {
  int cell = 136;
  int columns = 8;
};

[[nodiscard]] bool ParseInt(std::string_view text, int& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size() && out > 0 && out <= 4096;
}

[[nodiscard]] std::vector<fs::path> CollectSprites(int argc, char** argv, int first) {
  std::vector<fs::path> files;
  for (int i = first; i < argc; ++i) {
    const fs::path path = argv[i];
    if (!fs::is_directory(path)) {
      files.push_back(path);
      continue;
    }
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
      if (entry.is_regular_file() &&
          (entry.path().extension() == ".svg" || entry.path().extension() == ".png")) {
        found.push_back(entry.path());
      }
    }
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
  }
  return files;
}

// A mid-grey checker shows both light and dark sprites and makes transparency visible.
void FillCell(SDL_Surface* sheet, int x, int y, int cell) {
  const Uint32 light = SDL_MapRGB(sheet->format, 150, 160, 150);
  const Uint32 dark = SDL_MapRGB(sheet->format, 125, 135, 125);
  const int square = 8;
  for (int sy = 0; sy < cell; sy += square) {
    for (int sx = 0; sx < cell; sx += square) {
      SDL_Rect rect{x + sx, y + sy, std::min(square, cell - sx), std::min(square, cell - sy)};
      SDL_FillRect(sheet, &rect, ((sx + sy) / square) % 2 == 0 ? light : dark);
    }
  }
}

// Returns false when the sprite did not load or rasterized to nothing.
[[nodiscard]] bool DrawSprite(SDL_Surface* sheet, const fs::path& file, int x, int y, int cell) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (loaded == nullptr || loaded->w <= 0 || loaded->h <= 0) {
    std::fprintf(stderr, "contact_sheet: %s: %s\n", file.string().c_str(), IMG_GetError());
    if (loaded != nullptr) {
      SDL_FreeSurface(loaded);
    }
    return false;
  }
  SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_BLEND);
  const double scale = std::min(1.0, static_cast<double>(cell - 4) / std::max(loaded->w, loaded->h));
  const int w = static_cast<int>(loaded->w * scale);
  const int h = static_cast<int>(loaded->h * scale);
  SDL_Rect target{x + (cell - w) / 2, y + (cell - h) / 2, w, h};
  const int result = scale < 1.0 ? SDL_BlitScaled(loaded, nullptr, sheet, &target)
                                 : SDL_BlitSurface(loaded, nullptr, sheet, &target);
  SDL_FreeSurface(loaded);
  return result == 0;
}

}  // namespace

int main(int argc, char** argv) {
  Layout layout;
  if (argc < 5 || !ParseInt(argv[2], layout.cell) || !ParseInt(argv[3], layout.columns)) {
    std::fprintf(stderr, "usage: contact_sheet <out.png> <cell pixels> <columns> <file.svg | folder>...\n");
    return 2;
  }
  const std::vector<fs::path> files = CollectSprites(argc, argv, 4);
  if (files.empty()) {
    std::fprintf(stderr, "contact_sheet: no sprites found\n");
    return 2;
  }
  if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "contact_sheet: %s\n", SDL_GetError());
    return 1;
  }
  const int columns = std::min<int>(layout.columns, static_cast<int>(files.size()));
  const int rows = static_cast<int>((files.size() + columns - 1) / columns);
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * layout.cell, rows * layout.cell, 32,
                                                      SDL_PIXELFORMAT_RGBA32);
  if (sheet == nullptr) {
    std::fprintf(stderr, "contact_sheet: %s\n", SDL_GetError());
    return 1;
  }
  int failures = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    const int x = static_cast<int>(i % columns) * layout.cell;
    const int y = static_cast<int>(i / columns) * layout.cell;
    FillCell(sheet, x, y, layout.cell);
    if (!DrawSprite(sheet, files[i], x, y, layout.cell)) {
      ++failures;
    }
    std::printf("%zu (%zu,%zu) %s\n", i, i % columns, i / columns, files[i].string().c_str());
  }
  const int saved = IMG_SavePNG(sheet, argv[1]);
  SDL_FreeSurface(sheet);
  IMG_Quit();
  SDL_Quit();
  if (saved != 0) {
    std::fprintf(stderr, "contact_sheet: cannot save %s\n", argv[1]);
    return 1;
  }
  return failures == 0 ? 0 : 1;
}
