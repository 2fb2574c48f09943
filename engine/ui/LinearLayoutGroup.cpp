/*
 * Lines children up along axis_, which indexes the vectors (0 is x, 1 is y) so that the same code
 * serves rows and columns. Arrange sizes the children and totals their block, gets its corner from
 * BlockOrigin, then walks a cursor over them and writes each box with PlaceInParent. preferredSize
 * totals the children's own sizes and needs no box.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(LinearLayoutGroup, LayoutGroup);
ENGINE_REGISTER_TYPE(HorizontalLayoutGroup, LinearLayoutGroup);
ENGINE_REGISTER_TYPE(VerticalLayoutGroup, LinearLayoutGroup);

glm::vec2 LinearLayoutGroup::ChildSize(const RectTransform& child, glm::vec2 inner, std::size_t count) const {
  glm::vec2 size = glm::max(child.sizeDelta(), glm::vec2(0.0f));
  const bool control[2] = {m_childControlWidth, m_childControlHeight};
  const int cross = 1 - axis_;
  if (control[cross]) size[cross] = inner[cross];
  if (control[axis_] && count > 0) {
    const float gaps = m_spacing * static_cast<float>(count - 1);
    // Three children in 320 with a spacing of 10 get (320 - 20) / 3 = 100 each. Gaps wider than
    // the box give 0, not a negative size.
    size[axis_] = std::max(0.0f, (inner[axis_] - gaps) / static_cast<float>(count));
  }
  return size;
}

void LinearLayoutGroup::Arrange(RectTransform& box) {
  const std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  const glm::vec2 boxSize = box.rect().size();
  const glm::vec2 inner = glm::max(boxSize - paddingSize(), glm::vec2(0.0f));
  glm::vec2 block{0.0f, 0.0f};
  std::vector<glm::vec2> sizes;
  for (const RectTransform* child : children) {
    const glm::vec2 size = ChildSize(*child, inner, children.size());
    sizes.push_back(size);
    block[axis_] += size[axis_];
    block[1 - axis_] = std::max(block[1 - axis_], size[1 - axis_]);
  }
  // The early return for an empty list matters here: size() is unsigned, so 0 - 1 would wrap.
  block[axis_] += m_spacing * static_cast<float>(children.size() - 1);
  const glm::vec2 origin = BlockOrigin(boxSize, block);
  const float crossFraction =
      axis_ == 0 ? AnchorFractionY(m_childAlignment) : AnchorFractionX(m_childAlignment);
  // Rows run left to right from the block's left; columns top to bottom from the block's top.
  float cursor = axis_ == 0 ? origin.x : origin.y + block.y;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const glm::vec2 size = sizes[i];
    glm::vec2 offset;
    const int cross = 1 - axis_;
    // Children align within the block across the axis, not within the box: in a row 50 high, a
    // child 30 high at fraction 0.5 sits 10 above the block's bottom.
    offset[cross] = origin[cross] + (block[cross] - size[cross]) * crossFraction;
    if (axis_ == 0) {
      offset.x = cursor;
      cursor += size.x + m_spacing;
    } else {
      // Since y grows upward and an offset names the bottom edge, the height comes off before
      // placing. From a top of 100, heights 30 and 20 with spacing 5 give offsets 70 and 45.
      cursor -= size.y;
      offset.y = cursor;
      cursor -= m_spacing;
    }
    // This overwrites the child's anchors and sizeDelta, so a controlled size is also what
    // preferredSize reads afterwards.
    children[i]->PlaceInParent(offset, size);
  }
}

glm::vec2 LinearLayoutGroup::preferredSize() const {
  glm::vec2 block{0.0f, 0.0f};
  const std::vector<RectTransform*> children = LayoutChildren();
  for (const RectTransform* child : children) {
    const glm::vec2 size = glm::max(child->sizeDelta(), glm::vec2(0.0f));
    block[axis_] += size[axis_];
    block[1 - axis_] = std::max(block[1 - axis_], size[1 - axis_]);
  }
  if (!children.empty()) block[axis_] += m_spacing * static_cast<float>(children.size() - 1);
  return block + paddingSize();
}

}  // namespace Engine::UI
