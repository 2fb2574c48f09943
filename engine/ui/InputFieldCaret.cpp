/*
 * Turns the editing state of the InputField above into quads over the text: one box for a
 * selection, or a thin bar while the caret is shown. BuildMesh takes the vertical extent from the
 * Text's line height and alignment, and CaretX finds each horizontal edge by adding up glyph
 * advances of the first line. Both work in local units of the box shared with the Text, whose
 * matrix then maps the corners to the canvas.
 */
#include "engine/ui/InputFieldCaret.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(InputFieldCaret, Graphic);

float InputFieldCaret::CaretX(int index) const {
  const Text* text = GetComponent<Text>();
  const RectTransform* rt = rectTransform();
  if (!text || !rt) return 0.0f;
  const UiRect& box = rt->rect();
  const TextLayout& layout = text->layout();
  // With no line laid out, the line width counts as zero and the alignment alone places the caret.
  if (layout.lines().empty()) return box.min.x + box.size().x * AnchorFractionX(text->alignment());
  const TextLine& line = layout.lines().front();
  float x = box.min.x + (box.size().x - line.width) * AnchorFractionX(text->alignment());
  // A negative index becomes 0 before the cast, which would otherwise wrap it to a huge value. An
  // index beyond the laid-out glyphs stops after the last one.
  const auto count = std::min(static_cast<std::size_t>(std::max(index, 0)), line.glyphs.size());
  for (std::size_t i = 0; i < count; ++i) x += text->font().Advance(line.glyphs[i], layout.size());
  return x;
}

void InputFieldCaret::BuildMesh(UiMesh& mesh) const {
  const InputField* field = GetComponentInParent<InputField>();
  const Text* text = GetComponent<Text>();
  const RectTransform* rt = rectTransform();
  if (!field || !text || !rt || !field->isFocused()) return;
  const UiRect& box = rt->rect();
  const float lineHeight =
      text->layout().lineHeight() > 0.0f ? text->layout().lineHeight() : text->fontSize() * 1.2f;
  // The free height is split by the alignment: a box 40 high with a 24 high line at fraction 0.5
  // leaves 16, so the line's top is 8 below the box's top.
  const float top = box.max.y - (box.size().y - lineHeight) * (1.0f - AnchorFractionY(text->alignment()));
  const float bottom = top - lineHeight;
  const auto addBox = [&](float left, float right, Color color) {
    const glm::vec2 corners[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    // Only the alpha of this graphic's draw colour is used, so the bar fades with it but keeps the
    // field's colour.
    const Color c{color.r, color.g, color.b, color.a * drawColor().a};
    const UiVertex quad[4] = {{rt->LocalToCanvasPoint(corners[0]), {0, 0}, c},
                              {rt->LocalToCanvasPoint(corners[1]), {1, 0}, c},
                              {rt->LocalToCanvasPoint(corners[2]), {1, 1}, c},
                              {rt->LocalToCanvasPoint(corners[3]), {0, 1}, c}};
    mesh.AddQuad(nullptr, quad);
  };
  if (field->selectionStart() != field->selectionEnd())
    addBox(CaretX(field->selectionStart()), CaretX(field->selectionEnd()), field->selectionColor());
  else if (field->caretVisible()) {
    const float x = CaretX(field->caretPosition());
    addBox(x - 1.0f, x + 1.0f, field->caretColor());
  }
}

}  // namespace Engine::UI
