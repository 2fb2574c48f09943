#pragma once
// Engine::UI::InputFieldCaret: draws the caret and the selection of the InputField above it, over the
// Text on the same object (InputField adds it there). It reads the Text's last layout, so the caret
// sits between the glyphs as drawn; it is never a raycast target.
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class InputFieldCaret : public Graphic {
 public:
  InputFieldCaret() { m_raycastTarget = false; }
  void BuildMesh(UiMesh& mesh) const override;
  // The x of a caret before codepoint `index` of the first line, in the Text's local units.
  [[nodiscard]] float CaretX(int index) const;
};

}  // namespace Engine::UI
