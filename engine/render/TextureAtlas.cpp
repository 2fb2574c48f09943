#include "engine/render/TextureAtlas.h"

#include <algorithm>

namespace Engine {

AtlasRegion TextureAtlas::Add(const Image& image) {
  for (Page& page : pages_) {
    if (auto rect = page.packer.Place(image.width, image.height)) {
      page.texture->Upload(image, rect->x, rect->y);
      return {page.texture, *rect};
    }
  }
  const int width = std::max(pageWidth_, image.width + 4);
  const int height = std::max(pageHeight_, image.height + 4);
  Page page{std::make_shared<Texture>(width, height, TextureWrap::Clamp, filter_),
            AtlasPacker(width, height)};
  // A fresh page starts transparent, so the padding around each image is empty; cleared in bands, as a
  // whole large page's image (and the flipped copy the upload makes) would be a burst of memory.
  constexpr int kClearRows = 256;
  const Image band(width, std::min(height, kClearRows));
  for (int y = 0; y < height; y += band.height)
    page.texture->Upload(y + band.height <= height ? band : Image(width, height - y), 0, y);
  const auto rect = page.packer.Place(image.width, image.height);
  page.texture->Upload(image, rect->x, rect->y);
  pages_.push_back(std::move(page));
  return {pages_.back().texture, *rect};
}

}  // namespace Engine
