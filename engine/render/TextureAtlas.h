#pragma once
// Engine::TextureAtlas: images packed into shared texture pages, so sprites of different files batch
// into one draw call. Pages are added as needed; an image larger than a page gets a page of its own
// size. Every page change in drawing order breaks a batch run, so an atlas whose art is drawn
// interleaved (sorted by height) is best made of one page large enough for all of it. Placed images never
// move, so the regions handed out stay valid for the atlas's life.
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
      : TextureAtlas(pageSize, pageSize, filter) {}
  TextureAtlas(int pageWidth, int pageHeight, TextureFilter filter = TextureFilter::Linear)
      : pageWidth_(pageWidth), pageHeight_(pageHeight), filter_(filter) {}

  AtlasRegion Add(const Image& image);
  [[nodiscard]] std::size_t pageCount() const { return pages_.size(); }

 private:
  struct Page {
    std::shared_ptr<Texture> texture;
    AtlasPacker packer;
  };
  int pageWidth_;
  int pageHeight_;
  TextureFilter filter_;
  std::vector<Page> pages_;
};

}  // namespace Engine
