#pragma once
// Engine::TextMesh: a line (or lines) of text drawn in the world at its object's position (labels,
// floating scores). The object's position is the anchor of the first line's baseline per alignment;
// m_fontSize is in font pixels and m_pixelsPerUnit turns them into world units. Rotation and scale of
// the object are not applied.
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace Engine {

template <>
struct EnumNames<TextAlignment> {
  static constexpr EnumEntry<TextAlignment> entries[] = {
      {TextAlignment::Left, "Left"}, {TextAlignment::Center, "Center"}, {TextAlignment::Right, "Right"}};
};

class TextMesh : public Renderer {
 public:
  [[nodiscard]] const std::string& text() const { return m_text; }
  void setText(std::string text) { m_text = std::move(text); }
  void setFontSize(int pixels) { m_fontSize = pixels; }
  void setPixelsPerUnit(float pixelsPerUnit) { m_pixelsPerUnit = pixelsPerUnit; }
  void setAlignment(TextAlignment alignment) { m_alignment = alignment; }
  [[nodiscard]] Color color() const { return m_color; }
  void setColor(Color color) { m_color = color; }

  [[nodiscard]] WorldRect bounds() const override;
  void Submit(SpriteBatch& batch) const override;

  static void Describe(TypeBuilder<TextMesh>& type) {
    type.field("m_text", &TextMesh::m_text)
        .field("m_fontSize", &TextMesh::m_fontSize)
        .field("m_pixelsPerUnit", &TextMesh::m_pixelsPerUnit)
        .field("m_color", &TextMesh::m_color)
        .field("m_alignment", &TextMesh::m_alignment);
  }

 private:
  std::string m_text;
  int m_fontSize = 32;
  float m_pixelsPerUnit = 100.0f;
  Color m_color;
  TextAlignment m_alignment = TextAlignment::Center;
};

}  // namespace Engine
