#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(ContentSizeFitter, Behaviour);

void ContentSizeFitter::Fit(RectTransform& box) const {
  glm::vec2 preferred;
  if (const auto* group = GetComponent<LayoutGroup>(); group && group->enabled())
    preferred = group->preferredSize();
  else if (const auto* text = GetComponent<Text>(); text && text->enabled())
    preferred = text->preferredSize();
  else
    return;
  // The anchors' span is part of the size, so only what the box adds to it is set.
  glm::vec2 size = box.sizeDelta();
  if (m_horizontalFit == FitMode::PreferredSize) size.x = preferred.x;
  if (m_verticalFit == FitMode::PreferredSize) size.y = preferred.y;
  box.setSizeDelta(size);
}

}  // namespace Engine::UI
