/*
 * Places children in equal cells. The constraint gives a column count, from which the size of the
 * whole block follows; that block is aligned in the box and then filled cell by cell. Arrange and
 * preferredSize share this path, but preferredSize has no box and relies on the width Arrange last
 * stored.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(GridLayoutGroup, LayoutGroup);

int GridLayoutGroup::ColumnCount(std::size_t children, float boxWidth) const {
  const int count = std::max(1, m_constraintCount);
  const int n = static_cast<int>(children);
  switch (m_constraint) {
    case GridConstraint::FixedColumnCount:
      return count;
    case GridConstraint::FixedRowCount:
      // Rounds up so that no child needs an extra row: 7 children in 2 rows give 4 columns.
      return std::max(1, (n + count - 1) / count);
    case GridConstraint::Flexible:
      break;
  }
  const float inner = boxWidth - m_padding.left - m_padding.right;
  const float pitch = m_cellSize.x + m_spacing.x;
  if (pitch <= 0.0f) return std::max(1, n);
  // The last column has no spacing after it, so one spacing is added first: inner width 320, cells
  // 100 and spacing 10 give 330 / 110 = 3 columns.
  return std::max(1, static_cast<int>(std::floor((inner + m_spacing.x) / pitch)));
}

glm::vec2 GridLayoutGroup::BlockSize(std::size_t children, int columns) const {
  const int n = static_cast<int>(children);
  const int usedColumns = std::min(columns, std::max(n, 1));
  const int rows = n == 0 ? 0 : (n + columns - 1) / columns;
  return {static_cast<float>(usedColumns) * m_cellSize.x +
              static_cast<float>(std::max(usedColumns - 1, 0)) * m_spacing.x,
          static_cast<float>(rows) * m_cellSize.y + static_cast<float>(std::max(rows - 1, 0)) * m_spacing.y};
}

void GridLayoutGroup::Arrange(RectTransform& box) {
  const std::vector<RectTransform*> children = LayoutChildren();
  const glm::vec2 boxSize = box.rect().size();
  lastWidth_ = boxSize.x;
  if (children.empty()) return;
  const int columns = ColumnCount(children.size(), boxSize.x);
  const glm::vec2 block = BlockSize(children.size(), columns);
  const glm::vec2 origin = BlockOrigin(boxSize, block);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    // Y grows upwards, so rows count down from the block's top. With cells 100 high, spacing 10
    // and two rows, the offsets are 110 and 0.
    const glm::vec2 offset{origin.x + static_cast<float>(column) * (m_cellSize.x + m_spacing.x),
                           origin.y + block.y - static_cast<float>(row + 1) * m_cellSize.y -
                               static_cast<float>(row) * m_spacing.y};
    children[i]->PlaceInParent(offset, m_cellSize);
  }
}

glm::vec2 GridLayoutGroup::preferredSize() const {
  // Before the first Arrange the stored width is 0, which matters only to Flexible.
  const std::vector<RectTransform*> children = LayoutChildren();
  return BlockSize(children.size(), ColumnCount(children.size(), lastWidth_)) + paddingSize();
}

}  // namespace Engine::UI
