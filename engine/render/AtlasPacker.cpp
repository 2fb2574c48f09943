/*
 * Packs rectangles greedily: each goes on the first suitable shelf, or opens a new one below the
 * last. Nothing placed is ever moved.
 */
#include "engine/render/AtlasPacker.h"

namespace Engine {

std::optional<PixelRect> AtlasPacker::Place(int width, int height) {
  const int paddedWidth = width + 2 * padding_;
  const int paddedHeight = height + 2 * padding_;
  if (width <= 0 || height <= 0 || paddedWidth > width_ || paddedHeight > height_) return std::nullopt;
  // A shelf 20 high takes padded heights from 10 to 20.
  for (Shelf& shelf : shelves_) {
    // Shelves only take rectangles that fit and do not waste most of their height.
    if (paddedHeight > shelf.height || paddedHeight * 2 < shelf.height) continue;
    if (shelf.usedWidth + paddedWidth > width_) continue;
    // With padding 2, two 10 x 10 rectangles on an empty page land at x = 2 and x = 16, since each
    // uses 14 pixels of width.
    const PixelRect placed{shelf.usedWidth + padding_, shelf.y + padding_, width, height};
    shelf.usedWidth += paddedWidth;
    return placed;
  }
  if (nextShelfY_ + paddedHeight > height_) return std::nullopt;
  shelves_.push_back({nextShelfY_, paddedHeight, paddedWidth});
  const PixelRect placed{padding_, nextShelfY_ + padding_, width, height};
  nextShelfY_ += paddedHeight;
  return placed;
}

}  // namespace Engine
