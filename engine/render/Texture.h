#pragma once
// Engine::Texture: one OpenGL texture, owned (move-only). Rows go bottom-up in texture space: v = 0 is
// the bottom of the image, as sprite and material offsets expect.
//
// A texture belongs to the GL context that made it; if that context is gone when the texture dies (an
// asset kept past shutdown), the GL name is simply forgotten.
#include <cstdint>
#include <string>

#include "engine/render/Image.h"

namespace Engine {

enum class TextureWrap : std::uint8_t { Clamp, Repeat };
enum class TextureFilter : std::uint8_t { Linear, Nearest };

class Texture {
 public:
  Texture(int width, int height, TextureWrap wrap = TextureWrap::Clamp,
          TextureFilter filter = TextureFilter::Linear);
  Texture(const Image& image, TextureWrap wrap = TextureWrap::Clamp,
          TextureFilter filter = TextureFilter::Linear);
  ~Texture();
  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Copies an image into the texture with its top-left corner at pixel (x, y) from the image top.
  void Upload(const Image& image, int x, int y);
  void setFilter(TextureFilter filter);

  [[nodiscard]] unsigned id() const { return id_; }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] TextureWrap wrap() const { return wrap_; }

  // The largest width or height the current context's driver takes.
  static int MaxSize();
  // The current window's 1x1 opaque white texture (stands in for an unset sampler).
  static const Texture& White();

 private:
  void Release();
  unsigned id_ = 0;
  std::uint64_t context_ = 0;
  int width_ = 0;
  int height_ = 0;
  TextureWrap wrap_ = TextureWrap::Clamp;
};

}  // namespace Engine
