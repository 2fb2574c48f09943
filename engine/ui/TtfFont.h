#pragma once
// Engine::UI::TtfFont: the UI's Font over the render module's FontLibrary (SDL_ttf glyph atlases).
// A size in canvas units is rasterized at that size times the oversampling (rounded to whole pixels,
// 4 .. 512), so text stays sharp on canvases scaled up; metrics are those of the rasterized size
// divided back. The library must outlive the font (UiModule drops it before the renderer goes).
// Glyphs render on first use and need the drawing context; a font file that fails to open lays out
// with the fixed metrics' proportions and draws nothing.
#include "engine/ui/Font.h"

namespace Engine {
class Font;
class FontLibrary;
}  // namespace Engine

namespace Engine::UI {

class TtfFont final : public Font {
 public:
  explicit TtfFont(FontLibrary& library, float oversampling = 2.0f);

  [[nodiscard]] float Advance(char32_t codepoint, float size) const override;
  [[nodiscard]] float LineHeight(float size) const override;
  [[nodiscard]] float Descent(float size) const override;
  [[nodiscard]] GlyphQuad Glyph(char32_t codepoint, float size) const override;

 private:
  [[nodiscard]] Engine::Font* At(float size) const;

  FontLibrary& library_;
  float oversampling_;
  FixedMetrics fallback_;
};

}  // namespace Engine::UI
