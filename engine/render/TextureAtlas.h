#pragma once
// Engine::TextureAtlas: images packed into shared texture pages, so sprites of different files batch
// into one draw call. Pages are added as needed; an image larger than a page gets a page of its own
// size. Placed images never move, so the regions handed out stay valid for the atlas's life.
#include <memory>
#include <vector>

#include "engine/render/AtlasPacker.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace Engine {

struct AtlasRegion {
  std::shared_ptr<const Texture> texture;
  PixelRect rect;  // in pixels, top-left origin
};

class TextureAtlas {
 public:
  static constexpr int kDefaultPageSize = 2048;

  explicit TextureAtlas(int pageSize = kDefaultPageSize, TextureFilter filter = TextureFilter::Linear)
      : pageSize_(pageSize), filter_(filter) {}

  AtlasRegion Add(const Image& image);
  [[nodiscard]] std::size_t pageCount() const { return pages_.size(); }

 private:
  struct Page {
    std::shared_ptr<Texture> texture;
    AtlasPacker packer;
  };
  int pageSize_;
  TextureFilter filter_;
  std::vector<Page> pages_;
};

}  // namespace Engine
