#pragma once
// Game::Input::AInputController: a source of the two axes that drive the local fighter. Both axes are
// always the zero vector or a unit vector. The base answers zero and ignores the enable switches; the
// operations are virtual and defined here so that readers holding only this header (the fighter's
// controller, the match) need not link the input module.
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

namespace Game::Input {

class AInputController : public Engine::Behaviour {
 public:
  [[nodiscard]] virtual glm::vec2 moveAxis() const { return {0.0f, 0.0f}; }
  [[nodiscard]] virtual glm::vec2 shootAxis() const { return {0.0f, 0.0f}; }
  virtual void SetMovementActive(bool /*value*/) {}
  virtual void SetShootingActive(bool /*value*/) {}
};

}  // namespace Game::Input
