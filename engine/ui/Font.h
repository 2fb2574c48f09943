#pragma once
// Engine::UI::Font: what Text needs from a typeface: advances and line height at a size (for layout)
// and, for drawing, a glyph's quad in a texture. Sizes are in canvas units. The UI lays text out with
// any Font; TtfFont is the SDL_ttf one that also draws. A null font lays out with FixedMetrics.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

namespace Engine {
class Texture;
}  // namespace Engine

namespace Engine::UI {

struct GlyphQuad {
  const Texture* texture = nullptr;  // null: nothing to draw (a space)
  glm::vec2 offset{0.0f, 0.0f};      // bottom-left of the quad from the pen on the baseline
  glm::vec2 size{0.0f, 0.0f};
  glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0, u1, v1
};

class Font {
 public:
  Font() = default;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  virtual ~Font() = default;

  [[nodiscard]] virtual float Advance(char32_t codepoint, float size) const = 0;
  [[nodiscard]] virtual float LineHeight(float size) const = 0;
  // Height of the baseline above the bottom of a line.
  [[nodiscard]] virtual float Descent(float size) const = 0;
  [[nodiscard]] virtual GlyphQuad Glyph(char32_t codepoint, float size) const = 0;
};

// Metrics without a typeface: every glyph half the size wide. Lets layout run where no font is loaded
// (headless tools); draws nothing.
class FixedMetrics final : public Font {
 public:
  [[nodiscard]] float Advance(char32_t codepoint, float size) const override {
    return codepoint == U'\n' ? 0.0f : size * 0.5f;
  }
  [[nodiscard]] float LineHeight(float size) const override { return size * 1.2f; }
  [[nodiscard]] float Descent(float size) const override { return size * 0.25f; }
  [[nodiscard]] GlyphQuad Glyph(char32_t, float) const override { return {}; }
};

}  // namespace Engine::UI
