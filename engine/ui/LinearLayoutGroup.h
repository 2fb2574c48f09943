#pragma once
// Engine::UI::LinearLayoutGroup: children in one row (HorizontalLayoutGroup, left to right) or one
// column (VerticalLayoutGroup, top to bottom), m_spacing apart. With m_childControlWidth/Height the
// group sets that dimension of every child to fill the padded box across the row or column (and shares
// the box along it evenly when it controls the main axis).
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class LinearLayoutGroup : public LayoutGroup {
 public:
  void setSpacing(float spacing) { m_spacing = spacing; }
  void setChildControl(bool width, bool height) {
    m_childControlWidth = width;
    m_childControlHeight = height;
  }

  void Arrange(RectTransform& box) override;
  [[nodiscard]] glm::vec2 preferredSize() const override;

  static void Describe(TypeBuilder<LinearLayoutGroup>& type) {
    type.field("m_spacing", &LinearLayoutGroup::m_spacing)
        .field("m_childControlWidth", &LinearLayoutGroup::m_childControlWidth)
        .field("m_childControlHeight", &LinearLayoutGroup::m_childControlHeight);
  }

 protected:
  explicit LinearLayoutGroup(int axis) : axis_(axis) {}

 private:
  [[nodiscard]] glm::vec2 ChildSize(const RectTransform& child, glm::vec2 inner, std::size_t count) const;

  float m_spacing = 0.0f;
  bool m_childControlWidth = false;
  bool m_childControlHeight = false;
  int axis_;  // 0: a row, 1: a column
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace Engine::UI
