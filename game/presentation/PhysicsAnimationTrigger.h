#pragma once
// Game::Misc::PhysicsAnimationTrigger: raises its bound call when a 2D collision begins with an object whose
// tag (the other collider's, or its body's when it has one) is in otherTags.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventBinding.h"
#include "engine/core/TypeBuilder.h"

namespace Game::Misc {

class PhysicsAnimationTrigger : public Engine::Behaviour {
 public:
  Engine::EventBinding onCollisionEnter2D;
  std::vector<std::string> otherTags;

  static void Describe(Engine::TypeBuilder<PhysicsAnimationTrigger>& type) {
    type.field("onCollisionEnter2D", &PhysicsAnimationTrigger::onCollisionEnter2D)
        .field("otherTags", &PhysicsAnimationTrigger::otherTags);
  }

  void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
};

}  // namespace Game::Misc
