#pragma once
// Engine::AtlasPacker: places rectangles on a fixed-size page in shelves (rows of the height of their
// first rectangle). Every rectangle gets `padding` free pixels around it so linear filtering never
// bleeds a neighbour in. Placements never overlap and never leave the page.
#include <optional>
#include <vector>

namespace Engine {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class AtlasPacker {
 public:
  static constexpr int kDefaultPadding = 2;

  AtlasPacker(int width, int height, int padding = kDefaultPadding)
      : width_(width), height_(height), padding_(padding) {}

  // Where a width x height rectangle goes (top-left origin), or nothing when the page is full.
  [[nodiscard]] std::optional<PixelRect> Place(int width, int height);
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }

 private:
  struct Shelf {
    int y;
    int height;
    int usedWidth;
  };
  int width_;
  int height_;
  int padding_;
  std::vector<Shelf> shelves_;
  int nextShelfY_ = 0;
};

}  // namespace Engine
