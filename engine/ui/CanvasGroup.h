#pragma once
// Engine::CanvasGroup: fades and gates a whole subtree of UI. Alpha multiplies down the hierarchy;
// interactable false makes every selectable below not interactable; blocksRaycasts false lets pointers
// pass through every graphic below (they are skipped by raycasts, not just their handlers).
#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {

class CanvasGroup : public Behaviour {
 public:
  [[nodiscard]] float alpha() const { return m_alpha; }
  void setAlpha(float value) { m_alpha = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
  [[nodiscard]] bool interactable() const { return m_interactable; }
  void setInteractable(bool value) { m_interactable = value; }
  [[nodiscard]] bool blocksRaycasts() const { return m_blocksRaycasts; }
  void setBlocksRaycasts(bool value) { m_blocksRaycasts = value; }

  // Whether every enabled group on `object` and its ancestors lets its selectables be used.
  [[nodiscard]] static bool AllowsInteraction(const GameObject& object);

  static void Describe(TypeBuilder<CanvasGroup>& type) {
    type.field("m_alpha", &CanvasGroup::m_alpha)
        .field("m_interactable", &CanvasGroup::m_interactable)
        .field("m_blocksRaycasts", &CanvasGroup::m_blocksRaycasts);
  }

 private:
  float m_alpha = 1.0f;
  bool m_interactable = true;
  bool m_blocksRaycasts = true;
};

}  // namespace Engine::UI
