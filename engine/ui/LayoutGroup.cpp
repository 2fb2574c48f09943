/*
 * Gives the concrete layout groups the list of children that take part and the corner where their
 * combined block starts.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(LayoutGroup, Behaviour);

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  for (Transform* child : transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    if (auto* rect = child->gameObject().GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

glm::vec2 LayoutGroup::BlockOrigin(glm::vec2 boxSize, glm::vec2 blockSize) const {
  const glm::vec2 inner = boxSize - paddingSize();
  // With 100 of inner width and a block of 60, fraction 0.5 starts the block 20 past the left
  // padding. A block larger than the padded box gives negative slack and sticks out.
  const glm::vec2 slack = inner - blockSize;
  return {m_padding.left + slack.x * AnchorFractionX(m_childAlignment),
          m_padding.bottom + slack.y * AnchorFractionY(m_childAlignment)};
}

}  // namespace Engine::UI
