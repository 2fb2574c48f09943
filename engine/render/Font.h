#pragma once
// Engine::Font: one typeface at one pixel size, with its glyphs rendered on demand (SDL2_ttf) into an
// atlas it is given: the renderer's sprite atlas, so text and the interface art around it share pages
// and draw in the same calls. Fonts are made and cached per size by FontLibrary.
//
// Draw() lays out lines split at '\n': `origin` is the first line's baseline at its left end (centre or
// right end with the other alignments), y going up, and each font pixel becomes `unitsPerPixel` units. Text
// is UTF-8; characters the font lacks are skipped.
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextureAtlas.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine {

enum class TextAlignment : std::int32_t { Left = 0, Center = 1, Right = 2 };

class Font {
 public:
  // Throws std::runtime_error naming the file when it cannot be opened.
  Font(const std::filesystem::path& file, int pixelSize, TextureAtlas& atlas);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  [[nodiscard]] int pixelSize() const { return pixelSize_; }
  [[nodiscard]] int lineHeight() const { return lineHeight_; }
  [[nodiscard]] int ascent() const { return ascent_; }
  // Width in pixels of the widest line.
  [[nodiscard]] float Measure(std::string_view utf8);
  // Where and how Draw() puts a text.
  struct DrawDef {
    glm::vec2 origin{0.0f, 0.0f};
    float unitsPerPixel = 1.0f;
    Color color = Color::White();
    SortKey key;
    TextAlignment alignment = TextAlignment::Left;
    const Material* material = nullptr;
  };
  void Draw(SpriteBatch& batch, std::string_view utf8, const DrawDef& def);

  static std::u32string DecodeUtf8(std::string_view utf8);

  // One rendered glyph: its atlas region, its left bearing and top above the baseline, its advance, in
  // pixels (the UI toolkit lays its own text out with these).
  struct Glyph {
    AtlasRegion region;
    int minX = 0;
    int maxY = 0;
    int advance = 0;
    bool visible = false;
  };
  // The glyph of a character, rendered on first use; null when the font lacks it.
  const Glyph* Find(char32_t character);

 private:
  TTF_Font* font_ = nullptr;
  int pixelSize_;
  int lineHeight_ = 0;
  int ascent_ = 0;
  TextureAtlas& atlas_;
  std::map<char32_t, Glyph> glyphs_;
};

}  // namespace Engine
