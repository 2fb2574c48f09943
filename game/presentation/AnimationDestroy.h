#pragma once
// Game::Misc::AnimationDestroy: lets an animation remove its object; the clip's last frame calls the
// named operation "Destroy".
#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

namespace Game::Misc {

class AnimationDestroy : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<AnimationDestroy>& type) {
    type.message("Destroy", &AnimationDestroy::Destroy);
  }
  void Destroy();
};

}  // namespace Game::Misc
