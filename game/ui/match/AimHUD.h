#pragma once
// Game::UI::AimHUD: the aiming crosshair. It shows while the fighter aims (a non-zero aim direction),
// m_crosshairDistance layout units from this object's centre along the aim (the crosshair is anchored at
// that centre, so the canvas's scale applies), and hides otherwise.
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {
class Image;
}

namespace Game::UI {

class AimHUD : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::UI::Image> m_crosshair;
  float m_crosshairDistance = 160.0f;

  static void Describe(Engine::TypeBuilder<AimHUD>& type);

  void Awake() override;

  void setAimDirection(glm::vec2 direction);
  [[nodiscard]] glm::vec2 aimDirection() const { return aimDirection_; }

 private:
  glm::vec2 aimDirection_{0.0f, 0.0f};
};

}  // namespace Game::UI
