#pragma once
// Engine::UI::WorldLabel: keeps a UI element over a point of the world (overhead displays, floating
// kill labels). Every LateUpdate the element's pivot moves to where Camera::main() shows the followed
// object's world position plus m_worldOffset, then m_screenOffset canvas units. The followed object is
// m_target, else the object holding the element's canvas (a canvas placed in a fighter's template, or
// a kill label instantiated at the victim's position). Without a main camera, or before the element's
// first layout, it stays where it is. A destroyed target leaves the label where it was last.
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {

class WorldLabel : public Behaviour {
 public:
  void setTarget(GameObject* target) { m_target = target; }
  void setWorldOffset(glm::vec2 offset) { m_worldOffset = offset; }
  // Places the element now; false when it could not (no camera, no layout yet, target gone).
  bool Follow();

  void LateUpdate() override { Follow(); }

  static void Describe(TypeBuilder<WorldLabel>& type) {
    type.field("m_target", &WorldLabel::m_target)
        .field("m_worldOffset", &WorldLabel::m_worldOffset)
        .field("m_screenOffset", &WorldLabel::m_screenOffset);
  }

 private:
  Ref<GameObject> m_target;
  glm::vec2 m_worldOffset{0.0f, 0.0f};
  glm::vec2 m_screenOffset{0.0f, 0.0f};
};

}  // namespace Engine::UI
