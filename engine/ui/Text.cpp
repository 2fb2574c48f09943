/*
 * Draws a string in two steps: the layout pass breaks it into measured lines and caches them, and
 * the mesh pass turns those lines into textured quads. Setters only store values; OnLayout later
 * compares string, box, font and settings with what the cache was made from. Colour, effect and
 * alignment are not compared, because EmitGlyphs applies them afresh on each mesh build. BuildMesh
 * reads layout_ as it stands, so OnLayout has to run first.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(Text, Graphic);

namespace {
bool SameSettings(const TextSettings& a, const TextSettings& b) {
  return a.size == b.size && a.wrap == b.wrap && a.bestFit == b.bestFit && a.minSize == b.minSize &&
         a.maxSize == b.maxSize && a.lineSpacing == b.lineSpacing;
}
}  // namespace

void Text::setText(std::string text) {
  m_text = std::move(text);
}

void Text::setBestFit(bool bestFit, float minSize, float maxSize) {
  m_bestFit = bestFit;
  m_minSize = minSize;
  m_maxSize = maxSize;
}

void Text::setEffect(TextEffect effect, Color color, glm::vec2 distance) {
  m_effect = effect;
  m_effectColor = color;
  m_effectDistance = distance;
}

const Font& Text::font() const {
  // Static because the function returns a reference, which must outlive the call.
  static const FixedMetrics kFixed;
  if (font_) return *font_;
  if (const Font* shared = UiSystem::Get().defaultFont()) return *shared;
  return kFixed;
}

TextSettings Text::settings() const {
  return {m_fontSize, m_wrap, m_bestFit, m_minSize, m_maxSize, m_lineSpacing};
}

glm::vec2 Text::preferredSize() const {
  return TextLayout::PreferredSize(font(), TextLayout::DecodeUtf8(m_text), settings());
}

void Text::OnLayout() {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const glm::vec2 box = rt->rect().size();
  const TextSettings now = settings();
  const Font* used = &font();
  // laidFont_ starts null and used never is, so the first call always builds.
  if (laidText_ == m_text && laidBox_ == box && laidFont_ == used && SameSettings(laidSettings_, now)) return;
  layout_.Build(*used, TextLayout::DecodeUtf8(m_text), box, now);
  laidText_ = m_text;
  laidBox_ = box;
  laidFont_ = used;
  laidSettings_ = now;
  ++UiSystem::Get().stats().textRelayouts;
}

void Text::BuildMesh(UiMesh& mesh) const {
  const Color main = drawColor();
  if (m_effect != TextEffect::None) {
    // The effect fades with the text: effect alpha 0.5 under a text at alpha 0.5 gives 0.25.
    const Color shade{m_effectColor.r, m_effectColor.g, m_effectColor.b, m_effectColor.a * main.a};
    if (m_effect == TextEffect::Shadow) {
      EmitGlyphs(mesh, m_effectDistance, shade);
    } else {
      // An outline is four copies, one per diagonal: distance (1, -1) gives (1, -1), (-1, -1), (1,
      // 1) and (-1, 1).
      const glm::vec2 d = m_effectDistance;
      for (const glm::vec2 shift :
           {glm::vec2(d.x, d.y), glm::vec2(-d.x, d.y), glm::vec2(d.x, -d.y), glm::vec2(-d.x, -d.y)})
        EmitGlyphs(mesh, shift, shade);
    }
  }
  EmitGlyphs(mesh, {0.0f, 0.0f}, main);
}

void Text::EmitGlyphs(UiMesh& mesh, glm::vec2 shift, Color color) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Font& face = font();
  const UiRect& box = rt->rect();
  // The size the layout settled on, which under best fit can differ from m_fontSize.
  const float size = layout_.size();
  const float lineHeight = layout_.lineHeight();
  const glm::vec2 block = layout_.blockSize();
  // y points up, and the alignment decides how much unused height goes above the block: box 100
  // high, block 40, middle row leaves 60 * 0.5 = 30.
  const float top = box.max.y - (box.size().y - block.y) * (1.0f - AnchorFractionY(m_alignment));
  float baseline = top - lineHeight + face.Descent(size);
  for (const TextLine& line : layout_.lines()) {
    float pen = box.min.x + (box.size().x - line.width) * AnchorFractionX(m_alignment);
    for (const char32_t c : line.glyphs) {
      const GlyphQuad glyph = face.Glyph(c, size);
      if (glyph.texture) {
        const glm::vec2 min = glm::vec2(pen, baseline) + glyph.offset + shift;
        const glm::vec2 max = min + glyph.size;
        const UiVertex quad[4] = {{rt->LocalToCanvasPoint(min), {glyph.uv.x, glyph.uv.y}, color},
                                  {rt->LocalToCanvasPoint({max.x, min.y}), {glyph.uv.z, glyph.uv.y}, color},
                                  {rt->LocalToCanvasPoint(max), {glyph.uv.z, glyph.uv.w}, color},
                                  {rt->LocalToCanvasPoint({min.x, max.y}), {glyph.uv.x, glyph.uv.w}, color}};
        mesh.AddQuad(glyph.texture, quad);
      }
      // Outside the texture test, so a glyph without a picture still takes its width.
      pen += face.Advance(c, size);
    }
    baseline -= lineHeight;
  }
}

}  // namespace Engine::UI
