#include "engine/render/SpriteBaker.h"

#include "engine/render/GlApi.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <map>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextureAtlas.h"

namespace Engine {

namespace {

constexpr int kApron = 1;
constexpr int kPageWidth = 4096;

bool FullyOpaque(const Image& image) {
  for (std::size_t i = 3; i < image.pixels.size(); i += 4)
    if (image.pixels[i] != 255) return false;
  return true;
}

WorldRect BoxOf(const StillSprite& still) {
  const glm::vec2 size = still.sprite->size() * still.scale;
  const glm::vec2 min = still.position - still.sprite->pivot() * size;
  return {min, min + size};
}

// Draws into a texture while it lives; puts back the framebuffer and viewport it found.
class TextureTarget {
 public:
  explicit TextureTarget(const Texture& texture) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glViewport(0, 0, texture.width(), texture.height());
  }
  ~TextureTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glDeleteFramebuffers(1, &framebuffer_);
  }
  TextureTarget(const TextureTarget&) = delete;
  TextureTarget& operator=(const TextureTarget&) = delete;

  [[nodiscard]] bool complete() const { return complete_; }

  // To `colour`, premultiplied as the baked sprites are drawn.
  static void Clear(const Color& colour) {
    glClearColor(colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // What was drawn, top row first, alpha kept.
  static Image Read(int size) {
    Image image(size, size);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    image.FlipVertically();
    return image;
  }

 private:
  GLint previous_ = 0;
  GLint viewport_[4] = {0, 0, 0, 0};
  GLuint framebuffer_ = 0;
  bool complete_ = false;
};

void AddSprite(SpriteBatch& batch, const StillSprite& still, const WorldRect& box) {
  const glm::vec4 uv = still.sprite->uvRect();
  const std::uint32_t white = SpriteBatch::PackColor(Color::White());
  const SpriteVertex corners[4] = {{box.min, {uv.x, uv.y}, white},
                                   {{box.max.x, box.min.y}, {uv.z, uv.y}, white},
                                   {box.max, {uv.z, uv.w}, white},
                                   {{box.min.x, box.max.y}, {uv.x, uv.w}, white}};
  batch.AddQuad({0, 0, still.position.y}, nullptr, still.sprite->texture(), corners);
}

}  // namespace

std::vector<BakedChunk> SpriteBaker::Bake(const std::vector<StillSprite>& sprites, const SpriteBakeDef& def,
                                          SpriteBatch& batch) {
  std::vector<WorldRect> boxes(sprites.size());
  glm::vec2 origin{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    if (!sprites[i].sprite) continue;
    boxes[i] = BoxOf(sprites[i]);
    origin = glm::min(origin, boxes[i].min);
  }
  const int content = def.chunkTexels - 2 * kApron;
  const float cell = static_cast<float>(content) / def.pixelsPerUnit;
  const float apron = static_cast<float>(kApron) / def.pixelsPerUnit;
  const auto cellOf = [&](glm::vec2 point) { return glm::ivec2(glm::floor((point - origin) / cell)); };

  // Per cell, the sprites reaching into it or its apron, in the order given; only cells a sprite covers
  // some of are made.
  struct Cell {
    std::vector<std::size_t> sprites;
    bool covered = false;
  };
  std::map<std::pair<int, int>, Cell> cells;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    if (!sprites[i].sprite) continue;
    const glm::ivec2 first = cellOf(boxes[i].min - apron);
    const glm::ivec2 last = cellOf(boxes[i].max + apron);
    const glm::ivec2 coveredFirst = cellOf(boxes[i].min);
    // A box ending on a cell's edge covers nothing of the next cell.
    const glm::ivec2 coveredLast = glm::ivec2(glm::ceil((boxes[i].max - origin) / cell)) - 1;
    for (int row = first.y; row <= last.y; ++row)
      for (int column = first.x; column <= last.x; ++column) {
        Cell& entry = cells[{row, column}];
        entry.sprites.push_back(i);
        entry.covered = entry.covered || (row >= coveredFirst.y && row <= coveredLast.y &&
                                          column >= coveredFirst.x && column <= coveredLast.x);
      }
  }

  // Drawn in one scratch texture and copied out into plain ones: a software driver keeps textures that
  // are drawn into as render targets, which cost it work on every later frame they are sampled in.
  const Texture scratch(def.chunkTexels, def.chunkTexels);
  const TextureTarget target(scratch);
  if (!target.complete()) {
    spdlog::error("SpriteBaker: the driver cannot draw into a {0}x{0} texture", def.chunkTexels);
    return {};
  }
  // Chunks share atlas pages, made block by block (as many chunks as a page's row holds, in a square),
  // so neighbours share a page. Every page change breaks a draw call and a page is a large block of
  // memory, so a page is as wide as kPageWidth (or the driver's limit) and only as tall as the chunks
  // need, up to the driver's limit: one page unless the floor outgrows that.
  const int slot = def.chunkTexels + 2 * AtlasPacker::kDefaultPadding;
  const int pageWidth = std::min(kPageWidth, Texture::MaxSize());
  const int perSide = std::max(1, pageWidth / slot);
  const auto blockOf = [perSide](int index) {
    return index >= 0 ? index / perSide : (index + 1) / perSide - 1;
  };
  std::vector<std::pair<std::pair<int, int>, const Cell*>> order;
  for (const auto& [key, entry] : cells)
    if (entry.covered) order.emplace_back(key, &entry);
  std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
    return std::pair(blockOf(a.first.first), blockOf(a.first.second)) <
           std::pair(blockOf(b.first.first), blockOf(b.first.second));
  });
  const std::size_t rows =
      (order.size() + static_cast<std::size_t>(perSide) - 1) / static_cast<std::size_t>(perSide);
  const std::size_t rowsPerPage = static_cast<std::size_t>(std::max(1, Texture::MaxSize() / slot));
  TextureAtlas pages(pageWidth, static_cast<int>(std::min(rows, rowsPerPage)) * slot);
  std::vector<BakedChunk> chunks;
  for (const auto& [key, cellEntry] : order) {
    const Cell& entry = *cellEntry;
    const glm::vec2 min =
        origin + glm::vec2(static_cast<float>(key.second), static_cast<float>(key.first)) * cell;
    TextureTarget::Clear(def.background);
    batch.Begin(
        glm::ortho(min.x - apron, min.x + cell + apron, min.y - apron, min.y + cell + apron, -1.0f, 1.0f),
        {def.chunkTexels, def.chunkTexels});
    for (const std::size_t i : entry.sprites) AddSprite(batch, sprites[i], boxes[i]);
    batch.End();
    const Image image = TextureTarget::Read(def.chunkTexels);
    AtlasRegion region = pages.Add(image);
    const PixelRect inside{region.rect.x + kApron, region.rect.y + kApron, content, content};
    chunks.push_back(
        {std::make_shared<Sprite>(
             std::move(region.texture),
             Sprite::Def{.rect = inside, .pivot = glm::vec2{0.0f, 0.0f}, .pixelsPerUnit = def.pixelsPerUnit}),
         min, FullyOpaque(image)});
  }
  return chunks;
}

}  // namespace Engine
