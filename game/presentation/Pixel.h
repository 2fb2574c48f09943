#pragma once
// Game::Presentation::Pixel and PixelRect: integer positions and rectangles in texture pixels. A Pixel
// reads as "[x:y]".
#include <cstdint>
#include <string>

namespace Game::Presentation {

struct Pixel {
  std::int32_t x = 0;
  std::int32_t y = 0;
  [[nodiscard]] std::string ToString() const {
    return "[" + std::to_string(x) + ":" + std::to_string(y) + "]";
  }
  bool operator==(const Pixel&) const = default;
  template <typename L>
  static void DescribeFields(L& l) {
    l.field("x", &Pixel::x).field("y", &Pixel::y);
  }
};

struct PixelRect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

}  // namespace Game::Presentation
