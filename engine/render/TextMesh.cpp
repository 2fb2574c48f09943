/*
 * Draws a string through a font shared via the current WorldRenderer, and estimates the world
 * rectangle it covers. Both methods look the font up again on each call and use the same anchor
 * and pixel scale, so the rectangle follows the drawn text only while those agree.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/WorldRenderer.h"

namespace Engine {

ENGINE_REGISTER_TYPE(TextMesh, Renderer);

namespace {
// Null when no WorldRenderer is current; both callers then treat the text as absent.
Font* FontOf(int size) {
  WorldRenderer* renderer = WorldRenderer::current();
  return renderer ? renderer->fonts().Get(size) : nullptr;
}
}  // namespace

WorldRect TextMesh::bounds() const {
  Font* font = FontOf(m_fontSize);
  const glm::vec2 anchor = transform().drawPosition();
  // An inverted rectangle, min above max, stands for nothing to draw.
  if (!font || m_text.empty()) return {{1, 1}, {0, 0}};
  // The floor keeps a zero or negative setting from dividing by zero or mirroring the text.
  const float unit = 1.0f / std::max(m_pixelsPerUnit, 1e-3f);
  const float width = font->Measure(m_text) * unit;
  const float left = m_alignment == TextAlignment::Left     ? 0.0f
                     : m_alignment == TextAlignment::Center ? width / 2
                                                            : width;
  // A trailing newline counts as one more line. Two lines of height 40 at 0.01 units per pixel
  // reach 0.8 below the first baseline.
  const auto lines = static_cast<float>(std::count(m_text.begin(), m_text.end(), '\n') + 1);
  return {{anchor.x - left, anchor.y - static_cast<float>(font->lineHeight()) * unit * lines},
          {anchor.x - left + width, anchor.y + static_cast<float>(font->ascent()) * unit}};
}

void TextMesh::Submit(SpriteBatch& batch) const {
  Font* font = FontOf(m_fontSize);
  if (!font || m_text.empty()) return;
  const SortKey key{sortingLayerIndex(), std::clamp(m_sortingOrder, kLowestOrder, kHighestOrder),
                    transform().drawPosition().y};
  font->Draw(batch, m_text,
             {.origin = transform().drawPosition(),
              .unitsPerPixel = 1.0f / std::max(m_pixelsPerUnit, 1e-3f),
              .color = m_color,
              .key = key,
              .alignment = m_alignment,
              .material = drawMaterial()});
}

}  // namespace Engine
