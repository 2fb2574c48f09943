/*
 * Turns one sprite into textured quads for the batch. Submit gathers the matrix, sort key,
 * material and texture once, then ForEachPatch cuts the drawn rectangle into unflipped local
 * patches according to the draw mode and passes each to a callback that flips, transforms and
 * queues it. bounds() repeats the pivot, flip and matrix arithmetic on the whole rectangle, so a
 * change to placement in one has to be made in the other.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteBatch.h"

namespace Engine {

ENGINE_REGISTER_TYPE(SpriteRenderer, Renderer);

namespace {
constexpr int kMaxTiles = 4096;  // a tiny sprite over a huge size must not flood the batch

// Splits [0, total] into [0, a], [a, total - b], [total - b, total], squeezing the borders when the
// size is smaller than both together.
std::array<float, 4> SliceStops(float total, float a, float b) {
  // With total 1 and both borders 1 the scale is 0.5 and the stops are 0, 0.5, 0.5, 1, so the
  // middle is empty and the stops never cross. The second test keeps a zero border sum from being
  // divided by.
  const float scale = a + b > total && a + b > 0.0f ? total / (a + b) : 1.0f;
  return {0.0f, a * scale, total - b * scale, total};
}
}  // namespace

void SpriteRenderer::setSprite(std::shared_ptr<const Sprite> sprite) {
  if (sprite)
    m_sprite.path = sprite->assetPath();  // assigned in place: no new string when frames change
  else
    m_sprite.path.clear();
  // Moved last, because the path above is read through the same pointer.
  m_sprite.asset = std::move(sprite);
}

// Needs a sprite to be set, as it dereferences it at once; Submit checks this first.
template <typename Out>
void SpriteRenderer::ForEachPatch(Out&& out) const {
  const Sprite& art = *sprite();
  const glm::vec4 uv = art.uvRect();
  const glm::vec2 drawn = size();
  // The pivot is a fraction of the drawn size: pivot (0.5, 0.5) at size 2x4 starts the rectangle
  // at (-1, -2), which puts the pivot on the local origin.
  const glm::vec2 origin = -art.pivot() * drawn;
  if (m_drawMode == SpriteDrawMode::Simple) {
    out(Patch{origin, origin + drawn, {uv.x, uv.y}, {uv.z, uv.w}});
    return;
  }
  if (m_drawMode == SpriteDrawMode::Tiled) {
    const glm::vec2 tile = art.size();
    if (tile.x <= 0.0f || tile.y <= 0.0f) return;
    // The small subtraction absorbs rounding: a ratio of 3.00001 gives 3 columns, not a fourth
    // that is a sliver.
    const int columns = static_cast<int>(std::ceil(drawn.x / tile.x - 1e-4f));
    const int rows = static_cast<int>(std::ceil(drawn.y / tile.y - 1e-4f));
    // Multiplied as long long so that two large counts cannot overflow int. Past the cap nothing
    // is drawn, rather than a part of the tiles.
    if (columns <= 0 || rows <= 0 || static_cast<long long>(columns) * rows > kMaxTiles) return;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const glm::vec2 start = glm::vec2(column, row) * tile;
        // Crops the last tile: a width of 2.5 with unit tiles gives a third column from 2 to 2.5,
        // whose fraction 0.5 samples only the left half of the sprite.
        const glm::vec2 end = glm::min(start + tile, drawn);
        const glm::vec2 fraction = (end - start) / tile;
        out(Patch{origin + start,
                  origin + end,
                  {uv.x, uv.y},
                  {uv.x + (uv.z - uv.x) * fraction.x, uv.y + (uv.w - uv.y) * fraction.y}});
      }
    }
    return;
  }
  // Sliced: border in texture pixels -> world units and uv.
  const glm::vec4 border = art.border() / art.pixelsPerUnit();
  // Divided by the sprite's own size, not the drawn one, so a border covers the same texels
  // however far the sprite is stretched or its borders squeezed.
  const glm::vec2 uvPerUnit = glm::vec2(uv.z - uv.x, uv.w - uv.y) / art.size();
  const auto xs = SliceStops(drawn.x, border.x, border.z);
  const auto ys = SliceStops(drawn.y, border.y, border.w);
  const std::array<float, 4> us{uv.x, uv.x + border.x * uvPerUnit.x, uv.z - border.z * uvPerUnit.x, uv.z};
  const std::array<float, 4> vs{uv.y, uv.y + border.y * uvPerUnit.y, uv.w - border.w * uvPerUnit.y, uv.w};
  // Cells without area are skipped, such as those of a zero border or of a middle squeezed away.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      if (xs[column + 1] > xs[column] && ys[row + 1] > ys[row])
        out(Patch{origin + glm::vec2(xs[column], ys[row]),
                  origin + glm::vec2(xs[column + 1], ys[row + 1]),
                  {us[column], vs[row]},
                  {us[column + 1], vs[row + 1]}});
}

// Without a sprite the box stays inverted, its min above its max. Otherwise all four corners are
// transformed, since under rotation any of them may be the extreme one.
WorldRect SpriteRenderer::bounds() const {
  WorldRect box{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  if (!sprite()) return box;
  const glm::vec2 drawn = size();
  const glm::vec2 origin = -sprite()->pivot() * drawn;
  const glm::vec2 flip{m_flipX ? -1.0f : 1.0f, m_flipY ? -1.0f : 1.0f};
  const glm::mat3 toWorld = transform().drawMatrix();
  for (const glm::vec2 corner :
       {origin, origin + glm::vec2(drawn.x, 0), origin + drawn, origin + glm::vec2(0, drawn.y)}) {
    const glm::vec2 world(toWorld * glm::vec3(corner * flip, 1.0f));
    box.min = glm::min(box.min, world);
    box.max = glm::max(box.max, world);
  }
  return box;
}

void SpriteRenderer::Submit(SpriteBatch& batch) const {
  if (!sprite()) return;
  const glm::mat3 toWorld = transform().drawMatrix();
  const glm::vec2 flip{m_flipX ? -1.0f : 1.0f, m_flipY ? -1.0f : 1.0f};
  const std::uint32_t color = SpriteBatch::PackColor(m_color);
  // The height comes from the object's position, not from the patch, so all patches of one sprite
  // share a key.
  const SortKey key{sortingLayerIndex(), std::clamp(m_sortingOrder, kLowestOrder, kHighestOrder),
                    transform().drawPosition().y};
  const Material* material = drawMaterial();
  const Texture& texture = sprite()->texture();
  // Flipping before the matrix mirrors about the pivot, which is the local origin. The uvs stay
  // with their corners, so the art is mirrored too.
  auto world = [&](glm::vec2 local) { return glm::vec2(toWorld * glm::vec3(local * flip, 1.0f)); };
  ForEachPatch([&](const Patch& patch) {
    const SpriteVertex corners[4] = {
        {world(patch.min), patch.uvMin, color},
        {world({patch.max.x, patch.min.y}), {patch.uvMax.x, patch.uvMin.y}, color},
        {world(patch.max), patch.uvMax, color},
        {world({patch.min.x, patch.max.y}), {patch.uvMin.x, patch.uvMax.y}, color},
    };
    batch.AddQuad(key, material, texture, corners);
  });
}

}  // namespace Engine
