/*
 * Answers the UI's questions about glyphs in canvas units from a font rasterized in pixels. Each
 * measure takes its font from At and is divided by oversampling_, so widths, heights and quads for
 * one size agree with each other.
 */
#include "engine/ui/TtfFont.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"

namespace Engine::UI {

TtfFont::TtfFont(FontLibrary& library, float oversampling)
    : library_(library), oversampling_(std::max(oversampling, 0.25f)) {}

Engine::Font* TtfFont::At(float size) const {
  // Size 24 at oversampling 2 gives 48 pixels. Size 300 would need 600 and gets 512, so its
  // measures come out as those of size 256.
  const int pixels = std::clamp(static_cast<int>(std::lround(size * oversampling_)), 4, 512);
  return library_.Get(pixels);
}

float TtfFont::Advance(char32_t codepoint, float size) const {
  if (codepoint == U'\n') return 0.0f;
  Engine::Font* font = At(size);
  if (!font) return fallback_.Advance(codepoint, size);
  const Engine::Font::Glyph* glyph = font->Find(codepoint);
  if (!glyph) glyph = font->Find(U'\uFFFD');
  return glyph ? static_cast<float>(glyph->advance) / oversampling_ : 0.0f;
}

float TtfFont::LineHeight(float size) const {
  Engine::Font* font = At(size);
  return font ? static_cast<float>(font->lineHeight()) / oversampling_ : fallback_.LineHeight(size);
}

float TtfFont::Descent(float size) const {
  Engine::Font* font = At(size);
  return font ? static_cast<float>(font->lineHeight() - font->ascent()) / oversampling_
              : fallback_.Descent(size);
}

GlyphQuad TtfFont::Glyph(char32_t codepoint, float size) const {
  Engine::Font* font = At(size);
  if (!font) return {};
  const Engine::Font::Glyph* glyph = font->Find(codepoint);
  if (!glyph) glyph = font->Find(U'\uFFFD');
  if (!glyph || !glyph->visible) return {};
  const PixelRect& r = glyph->region.rect;
  const Texture& texture = *glyph->region.texture;
  const auto width = static_cast<float>(texture.width());
  const auto height = static_cast<float>(texture.height());
  GlyphQuad quad;
  quad.texture = &texture;
  quad.size = glm::vec2(static_cast<float>(r.width), static_cast<float>(r.height)) / oversampling_;
  // From the pen on the baseline to the quad's lower left corner: maxY 20 with height 25 at
  // oversampling 2 gives -2.5, below the baseline.
  quad.offset =
      glm::vec2(static_cast<float>(glyph->minX), static_cast<float>(glyph->maxY - r.height)) / oversampling_;
  // The rect counts rows from the top, v from the bottom: y 64 and height 32 in a texture 256 high
  // give v 0.625 to 0.75.
  quad.uv = {static_cast<float>(r.x) / width, 1.0f - static_cast<float>(r.y + r.height) / height,
             static_cast<float>(r.x + r.width) / width, 1.0f - static_cast<float>(r.y) / height};
  return quad;
}

}  // namespace Engine::UI
