/*
 * Moves pixels between image files, SDL surfaces and a tightly packed RGBA8 buffer. Loading goes
 * through ReadSurface(), which rasterizes an SVG at the wanted density, then converts whatever
 * format came back and copies it row by row. The other methods work on the buffer alone, except
 * SavePng(), which lends it to SDL.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/LoadError.h"

namespace Engine {

namespace {
constexpr int kMaxSide = 8192;  // larger images are refused: they come from data files

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr ReadSurface(const std::filesystem::path& file, float density) {
  const bool svg = file.extension() == ".svg";
  if (!svg || density == 1.0f) return SurfacePtr(IMG_Load(file.c_str()));
  SurfacePtr natural(IMG_Load(file.c_str()));
  if (!natural) return nullptr;
  const int width = static_cast<int>(std::lround(natural->w * density));
  const int height = static_cast<int>(std::lround(natural->h * density));
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return nullptr;
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (!stream) return nullptr;
  SurfacePtr sized(IMG_LoadSizedSVG_RW(stream, width, height));
  SDL_RWclose(stream);
  return sized;
}
}  // namespace

Image::Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

Image Image::Load(const std::filesystem::path& file, float density) {
  // Written as a negated comparison so that NaN is refused as well.
  if (!(density > 0.0f) || density > 16.0f) throw LoadError(file.string() + ": pixel density out of range");
  SurfacePtr loaded = ReadSurface(file, density);
  if (!loaded) throw LoadError(file.string() + ": cannot read image (" + SDL_GetError() + ")");
  if (loaded->w < 1 || loaded->h < 1 || loaded->w > kMaxSide || loaded->h > kMaxSide)
    throw LoadError(file.string() + ": image size out of range");
  // ABGR8888 names the bits from the highest down, which on a little-endian machine puts the bytes
  // in memory as R, G, B, A.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
  if (!rgba) throw LoadError(file.string() + ": cannot convert image (" + SDL_GetError() + ")");
  Image image(rgba->w, rgba->h);
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y)
    std::memcpy(image.at(0, y), source + static_cast<std::size_t>(y) * rgba->pitch, row);
  return image;
}

// Red is the highest byte of the colour: 0xFF8000FF is stored as FF 80 00 FF.
Image Image::Solid(int size, std::uint32_t rgba) {
  Image image(size, size);
  for (int i = 0; i < size * size; ++i) {
    image.pixels[i * 4 + 0] = static_cast<std::uint8_t>(rgba >> 24);
    image.pixels[i * 4 + 1] = static_cast<std::uint8_t>(rgba >> 16);
    image.pixels[i * 4 + 2] = static_cast<std::uint8_t>(rgba >> 8);
    image.pixels[i * 4 + 3] = static_cast<std::uint8_t>(rgba);
  }
  return image;
}

void Image::SavePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels without copying them, so it must not outlive this image; the
  // const_cast is there because SDL takes a non-const pointer.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width,
                                                        height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
    throw LoadError(file.string() + ": cannot write PNG (" + SDL_GetError() + ")");
}

void Image::FlipVertically() {
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // Only half the rows are visited, as each swap settles two; the middle row of an odd height
  // stays.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(at(0, y), at(0, y) + row, at(0, height - 1 - y));
}

Image Image::Cropped(int x, int y, int w, int h) const {
  Image block(w, h);
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  for (int line = 0; line < h; ++line) std::memcpy(block.at(0, line), at(x, y + line), row);
  return block;
}

}  // namespace Engine
