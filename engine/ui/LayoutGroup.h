#pragma once
// Engine::UI::LayoutGroup: places the active children of its object inside the object's box, with
// padding, spacing and an alignment of the whole block. Runs during layout, after the object's own box
// is known and before its children lay out, so the children's boxes follow at once. Children keep
// their own size (sizeDelta) unless the group controls it. preferredSize() is the block's size with
// padding (what a ContentSizeFitter reads).
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/UiEnums.h"

namespace Engine::UI {

class RectTransform;

struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  static void DescribeFields(FieldList<Padding>& fields) {
    fields.field("left", &Padding::left)
        .field("right", &Padding::right)
        .field("top", &Padding::top)
        .field("bottom", &Padding::bottom);
  }
};

class LayoutGroup : public Behaviour {
 public:
  [[nodiscard]] Padding& padding() { return m_padding; }
  void setPadding(Padding padding) { m_padding = padding; }
  void setChildAlignment(TextAnchor alignment) { m_childAlignment = alignment; }

  virtual void Arrange(RectTransform& box) = 0;
  [[nodiscard]] virtual glm::vec2 preferredSize() const = 0;

  static void Describe(TypeBuilder<LayoutGroup>& type) {
    type.field("m_padding", &LayoutGroup::m_padding)
        .field("m_childAlignment", &LayoutGroup::m_childAlignment);
  }

 protected:
  // The active children with a RectTransform, in sibling order.
  [[nodiscard]] std::vector<RectTransform*> LayoutChildren() const;
  // Where a block of `size` starts (bottom-left, from the box's bottom-left) inside the padded box.
  [[nodiscard]] glm::vec2 BlockOrigin(glm::vec2 boxSize, glm::vec2 blockSize) const;
  [[nodiscard]] glm::vec2 paddingSize() const {
    return {m_padding.left + m_padding.right, m_padding.top + m_padding.bottom};
  }

  Padding m_padding;
  TextAnchor m_childAlignment = TextAnchor::UpperLeft;
};

}  // namespace Engine::UI
