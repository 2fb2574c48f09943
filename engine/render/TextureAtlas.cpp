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
  const int width = std::max(pageSize_, image.width + 4);
  const int height = std::max(pageSize_, image.height + 4);
  Page page{std::make_shared<Texture>(width, height, TextureWrap::Clamp, filter_),
            AtlasPacker(width, height)};
  // A fresh page starts transparent, so the padding around each image is empty.
  page.texture->Upload(Image(width, height), 0, 0);
  const auto rect = page.packer.Place(image.width, image.height);
  page.texture->Upload(image, rect->x, rect->y);
  pages_.push_back(std::move(page));
  return {pages_.back().texture, *rect};
}

}  // namespace Engine
