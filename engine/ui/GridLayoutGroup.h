#pragma once
// Engine::UI::GridLayoutGroup: children in cells of m_cellSize, m_spacing apart, filled row by row from
// the top-left. The column count comes from the constraint: as many as fit the padded width
// (Flexible, at least one), or a fixed number of columns or of rows.
#include <cstdint>

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

enum class GridConstraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
 public:
  void setCellSize(glm::vec2 size) { m_cellSize = size; }
  void setSpacing(glm::vec2 spacing) { m_spacing = spacing; }
  void setConstraint(GridConstraint constraint, int count) {
    m_constraint = constraint;
    m_constraintCount = count;
  }
  // Columns for this many children in a box this wide.
  [[nodiscard]] int ColumnCount(std::size_t children, float boxWidth) const;

  void Arrange(RectTransform& box) override;
  [[nodiscard]] glm::vec2 preferredSize() const override;

  static void Describe(TypeBuilder<GridLayoutGroup>& type) {
    type.field("m_cellSize", &GridLayoutGroup::m_cellSize)
        .field("m_spacing", &GridLayoutGroup::m_spacing)
        .field("m_constraint", &GridLayoutGroup::m_constraint)
        .field("m_constraintCount", &GridLayoutGroup::m_constraintCount);
  }

 private:
  [[nodiscard]] glm::vec2 BlockSize(std::size_t children, int columns) const;

  glm::vec2 m_cellSize{100.0f, 100.0f};
  glm::vec2 m_spacing{0.0f, 0.0f};
  GridConstraint m_constraint = GridConstraint::Flexible;
  int m_constraintCount = 2;
  float lastWidth_ = 0.0f;
};

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::GridConstraint> {
  static constexpr EnumEntry<UI::GridConstraint> entries[] = {
      {UI::GridConstraint::Flexible, "Flexible"},
      {UI::GridConstraint::FixedColumnCount, "FixedColumnCount"},
      {UI::GridConstraint::FixedRowCount, "FixedRowCount"}};
};
