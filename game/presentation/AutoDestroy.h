#pragma once
// Game::Misc::AutoDestroy: removes its object m_time seconds (scaled time) after its first frame, for
// short-lived effects and labels.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

namespace Game::Misc {

class AutoDestroy : public Engine::Behaviour {
 public:
  float m_time = 3.0f;
  static void Describe(Engine::TypeBuilder<AutoDestroy>& type) { type.field("m_time", &AutoDestroy::m_time); }
  void Start() override;
};

}  // namespace Game::Misc
