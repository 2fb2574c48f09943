/*
 * Turns UTF-8 text into textured quads. Measure() and Draw() decode the text to code points and
 * ask Find() for each glyph. The first request for a character renders it through SDL_ttf, copies
 * it into the shared atlas and keeps the result, so measuring a text already fills the atlas for
 * drawing it.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {

// The size is clamped to 4..512 before the font is opened, so pixelSize() can differ from the size
// asked for. The atlas is held by reference and must outlive every later Find().
Font::Font(const std::filesystem::path& file, int pixelSize, TextureAtlas& atlas)
    : pixelSize_(std::clamp(pixelSize, 4, 512)), atlas_(atlas) {
  font_ = TTF_OpenFont(file.c_str(), pixelSize_);
  if (!font_) throw std::runtime_error("font " + file.string() + ": " + TTF_GetError());
  lineHeight_ = TTF_FontLineSkip(font_);
  ascent_ = TTF_FontAscent(font_);
}

Font::~Font() {
  // After TTF_Quit() the library behind the font is gone and closing the font would be invalid, so
  // a font that lives longer skips the call.
  if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

std::u32string Font::DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80         ? 1
                       : (lead >> 5) == 6  ? 2
                       : (lead >> 4) == 14 ? 3
                       : (lead >> 3) == 30 ? 4
                                           : 0;
    // A sequence cut off by the end of the text also lands here, before its bytes are read: two
    // bytes left of a three-byte sequence give two replacements.
    if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
      out.push_back(U'\uFFFD');  // malformed: one replacement, then resynchronise
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload and each further byte adds six bits: E2 82 AC gives
    // 0x2, then 0x82, then 0x20AC.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(code);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

// Returned pointers stay valid while the font lives, since map nodes do not move and none is
// erased. A null is not remembered, so a lacking character is looked up in the font each time.
const Font::Glyph* Font::Find(char32_t character) {
  if (auto found = glyphs_.find(character); found != glyphs_.end()) return &found->second;
  Glyph glyph;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (!TTF_GlyphIsProvided32(font_, character) ||
      TTF_GlyphMetrics32(font_, character, &minX, &maxX, &minY, &maxY, &advance) != 0)
    return nullptr;
  glyph.advance = advance;
  glyph.minX = minX;
  glyph.maxY = maxY;
  // If rendering fails the glyph is still kept, invisible but with its advance, so the text after
  // it stays in place.
  if (SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, character, SDL_Color{255, 255, 255, 255})) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (rgba && rgba->w > 0 && rgba->h > 0) {
      Image image(rgba->w, rgba->h);
      // Copied row by row because a surface's pitch may be larger than width * 4.
      for (int y = 0; y < rgba->h; ++y)
        std::copy_n(
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
            rgba->w * 4, image.at(0, y));
      glyph.region = atlas_.Add(image);
      glyph.visible = true;
      // The rendered surface spans the whole line height from the ascent down.
      glyph.maxY = ascent_;
      glyph.minX = 0;
    }
    SDL_FreeSurface(rgba);
  }
  return &glyphs_.emplace(character, std::move(glyph)).first->second;
}

float Font::Measure(std::string_view utf8) {
  float widest = 0.0f;
  float line = 0.0f;
  for (const char32_t character : DecodeUtf8(utf8)) {
    if (character == U'\n') {
      widest = std::max(widest, line);
      line = 0.0f;
      continue;
    }
    if (const Glyph* glyph = Find(character)) line += static_cast<float>(glyph->advance);
  }
  return std::max(widest, line);
}

void Font::Draw(SpriteBatch& batch, std::string_view utf8, const DrawDef& def) {
  const glm::vec2 origin = def.origin;
  const float unitsPerPixel = def.unitsPerPixel;
  const std::uint32_t packed = SpriteBatch::PackColor(def.color);
  const std::u32string text = DecodeUtf8(utf8);
  std::size_t lineStart = 0;
  float baseline = origin.y;
  // The <= gives a last empty line its turn: for "a\n" the second pass starts at 2, the text's
  // size, and ends the loop by moving to 3.
  while (lineStart <= text.size()) {
    const std::size_t lineEnd = std::min(text.find(U'\n', lineStart), text.size());
    const std::u32string_view line(text.data() + lineStart, lineEnd - lineStart);
    float width = 0.0f;
    for (const char32_t character : line)
      if (const Glyph* glyph = Find(character)) width += static_cast<float>(glyph->advance);
    const float shift = def.alignment == TextAlignment::Left     ? 0.0f
                        : def.alignment == TextAlignment::Center ? width / 2
                                                                 : width;
    float pen = origin.x - shift * unitsPerPixel;
    for (const char32_t character : line) {
      const Glyph* glyph = Find(character);
      if (!glyph) continue;
      if (glyph->visible) {
        const PixelRect& r = glyph->region.rect;
        const Texture& texture = *glyph->region.texture;
        const float u0 = static_cast<float>(r.x) / static_cast<float>(texture.width());
        const float u1 = static_cast<float>(r.x + r.width) / static_cast<float>(texture.width());
        // Atlas rows count from the top but v goes up, hence the 1 - y: a 32-pixel glyph at row 0
        // of a 256-pixel page spans v 0.875 to 1.
        const float v1 = 1.0f - static_cast<float>(r.y) / static_cast<float>(texture.height());
        const float v0 = 1.0f - static_cast<float>(r.y + r.height) / static_cast<float>(texture.height());
        const float left = pen + static_cast<float>(glyph->minX) * unitsPerPixel;
        const float top = baseline + static_cast<float>(glyph->maxY) * unitsPerPixel;
        const float right = left + static_cast<float>(r.width) * unitsPerPixel;
        const float bottom = top - static_cast<float>(r.height) * unitsPerPixel;
        const SpriteVertex corners[4] = {{{left, bottom}, {u0, v0}, packed},
                                         {{right, bottom}, {u1, v0}, packed},
                                         {{right, top}, {u1, v1}, packed},
                                         {{left, top}, {u0, v1}, packed}};
        batch.AddQuad(def.key, def.material, texture, corners);
      }
      pen += static_cast<float>(glyph->advance) * unitsPerPixel;
    }
    baseline -= static_cast<float>(lineHeight_) * unitsPerPixel;
    lineStart = lineEnd + 1;
  }
}

}  // namespace Engine
