#pragma once
// Engine::Image: RGBA8 pixels in memory, rows from the top, straight (not premultiplied) alpha.
//
// Load() reads PNG or SVG through SDL_image; an SVG is rasterized at `density` times its document size
// (so one file serves every screen density). Load throws LoadError naming the file on any failure.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

  Image() = default;
  Image(int w, int h);

  static Image Load(const std::filesystem::path& file, float density = 1.0f);
  // A solid square, the placeholder drawn for a texture that could not be read.
  static Image Solid(int size, std::uint32_t rgba);

  void SavePng(const std::filesystem::path& file) const;
  [[nodiscard]] std::uint8_t* at(int x, int y) {
    return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  }
  [[nodiscard]] const std::uint8_t* at(int x, int y) const {
    return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  }
  void FlipVertically();
  // The w x h block whose top-left texel is (x, y); the block must lie inside the image.
  [[nodiscard]] Image Cropped(int x, int y, int w, int h) const;
};

}  // namespace Engine
