/*
 * Answers whether an object may be used by walking up to the root, stopping at the first enabled
 * group that forbids it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(CanvasGroup, Behaviour);

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const auto* group = t->gameObject().GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->m_interactable) return false;
  }
  return true;
}

}  // namespace Engine::UI
