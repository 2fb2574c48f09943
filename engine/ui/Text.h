#pragma once
// Engine::UI::Text: a text in its box: font, size, colour, alignment, wrapping or cutting, best fit,
// and an outline or shadow drawn under it. The text is laid out again only when something it depends on
// changed (the string, the size settings, the font or the box), counted in UiSystem's frame stats; the
// glyph quads of an unchanged text are re-emitted from the cached layout.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiEnums.h"

namespace Engine::UI {

enum class TextEffect : std::uint8_t { None, Shadow, Outline };

class Text : public Graphic {
 public:
  [[nodiscard]] const std::string& text() const { return m_text; }
  void setText(std::string text);
  [[nodiscard]] float fontSize() const { return m_fontSize; }
  void setFontSize(float size) { m_fontSize = size; }
  [[nodiscard]] TextAnchor alignment() const { return m_alignment; }
  void setAlignment(TextAnchor alignment) { m_alignment = alignment; }
  void setWrap(bool wrap) { m_wrap = wrap; }
  void setBestFit(bool bestFit, float minSize, float maxSize);
  void setEffect(TextEffect effect, Color color, glm::vec2 distance);
  [[nodiscard]] TextEffect effect() const { return m_effect; }
  [[nodiscard]] Color effectColor() const { return m_effectColor; }
  [[nodiscard]] glm::vec2 effectDistance() const { return m_effectDistance; }
  void setFont(std::shared_ptr<const Font> font) { font_ = std::move(font); }
  // The font used: this text's, else UiSystem's default, else fixed metrics.
  [[nodiscard]] const Font& font() const;

  [[nodiscard]] const TextLayout& layout() const { return layout_; }
  // Unwrapped size at fontSize (ContentSizeFitter).
  [[nodiscard]] glm::vec2 preferredSize() const;

  void OnLayout() override;
  void BuildMesh(UiMesh& mesh) const override;

  static void Describe(TypeBuilder<Text>& type) {
    type.field("m_text", &Text::m_text)
        .field("m_fontSize", &Text::m_fontSize)
        .field("m_alignment", &Text::m_alignment)
        .field("m_wrap", &Text::m_wrap)
        .field("m_bestFit", &Text::m_bestFit)
        .field("m_minSize", &Text::m_minSize)
        .field("m_maxSize", &Text::m_maxSize)
        .field("m_lineSpacing", &Text::m_lineSpacing)
        .field("m_effect", &Text::m_effect)
        .field("m_effectColor", &Text::m_effectColor)
        .field("m_effectDistance", &Text::m_effectDistance);
  }

 private:
  [[nodiscard]] TextSettings settings() const;
  void EmitGlyphs(UiMesh& mesh, glm::vec2 shift, Color color) const;

  std::string m_text;
  float m_fontSize = 24.0f;
  TextAnchor m_alignment = TextAnchor::UpperLeft;
  bool m_wrap = true;
  bool m_bestFit = false;
  float m_minSize = 10.0f;
  float m_maxSize = 40.0f;
  float m_lineSpacing = 1.0f;
  TextEffect m_effect = TextEffect::None;
  Color m_effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  glm::vec2 m_effectDistance{1.0f, -1.0f};

  std::shared_ptr<const Font> font_;
  TextLayout layout_;
  // What the cached layout was made from.
  std::string laidText_;
  TextSettings laidSettings_;
  glm::vec2 laidBox_{-1.0f, -1.0f};
  const Font* laidFont_ = nullptr;
};

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::TextEffect> {
  static constexpr EnumEntry<UI::TextEffect> entries[] = {{UI::TextEffect::None, "None"},
                                                          {UI::TextEffect::Shadow, "Shadow"},
                                                          {UI::TextEffect::Outline, "Outline"}};
};
