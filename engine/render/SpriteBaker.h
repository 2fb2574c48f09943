#pragma once
// Engine::SpriteBaker: draws many still sprites once, at load, into a few large textures ("chunks"), so
// a layer that never changes (an arena's floor) costs one quad per chunk each frame instead of one per
// sprite, and each screen pixel of it is filled once instead of once per overlapping sprite.
//
// Chunks are squares of a grid anchored at `origin`, at `pixelsPerUnit` texels per world unit; only cells
// that some sprite touches are made. At the sprites' own texel density and with every sprite corner on a
// texel corner, baking copies texels without resampling, so a chunk drawn with the "Sprites/Premultiplied"
// shader shows what the sprites drawn one by one would. Within a chunk, sprites are layered as the batch
// sorts one sorting order: higher world y first, then in the order given. Each chunk texture has a
// one-texel apron drawn beyond its cell, so filtering across the seam between two chunks reads the real
// neighbouring texels. Chunk images are packed into shared atlas pages, a page holding a square block of
// neighbouring chunks, so a view of the layer meets few pages and draws in few calls.
// Baking uses the current GL context and restores its framebuffer and viewport.
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteBatch;

struct StillSprite {
  std::shared_ptr<const Sprite> sprite;
  glm::vec2 position{0.0f, 0.0f};  // of the pivot, in world units
  float scale = 1.0f;
};

struct BakedChunk {
  std::shared_ptr<const Sprite> sprite;  // pivot at its bottom-left corner
  glm::vec2 position{0.0f, 0.0f};        // world position of that corner
  // Every texel of its image, apron included, is fully opaque: drawing it without blending gives the
  // same pixels for less work.
  bool opaque = false;
};

struct SpriteBakeDef {
  float pixelsPerUnit = 100.0f;
  int chunkTexels = 508;  // side of a chunk image, apron included: 16 fit a shared 2048 atlas page
  glm::vec2 origin{0.0f, 0.0f};
  // What the chunks are laid over. A layer drawn first onto the camera's background bakes that colour in
  // (opaque): its chunks then draw without blending and show the same pixels.
  Color background = Color::Clear();
};

class SpriteBaker {
 public:
  [[nodiscard]] static std::vector<BakedChunk> Bake(const std::vector<StillSprite>& sprites,
                                                    const SpriteBakeDef& def, SpriteBatch& batch);
};

}  // namespace Engine
