#pragma once
// Game::Misc::Effect: marks a visual effect object; on its first frame it files itself under the
// registry's effects container, keeping its world position.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

namespace Game::Misc {

class Effect : public Engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace Game::Misc
