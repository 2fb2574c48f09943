#pragma once
// Game::UI::ChestLocalizatorHUD: the marker that leads the local fighter to the nearest chest still taking
// coins. With the chest on screen (within `offset` pixels beyond each edge) it floats upright 300 scaled
// pixels above it; otherwise it sits where the line from the screen centre to the chest leaves a centred
// box as wide as the screen and 9/11 of its height, turned towards the chest, its label never upside
// down. It glides there each frame, faster the farther it has to go. Positions are screen pixels. The
// marker stays hidden until it is first given a target.
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {
class RectTransform;
}
namespace Engine::UI {
class Canvas;
}

namespace Game::UI {

class ChestLocalizatorHUD : public Engine::Behaviour {
 public:
  glm::vec2 target{0.0f, 0.0f};  // world position
  glm::vec2 offset{0.0f, 0.0f};
  Engine::Ref<Engine::UI::RectTransform> mark;
  Engine::Ref<Engine::UI::RectTransform> label;

  static void Describe(Engine::TypeBuilder<ChestLocalizatorHUD>& type);

  void Awake() override;
  void LateUpdate() override;

  void SetVisible(bool visible);
  void SetTarget(glm::vec2 worldPosition);
  [[nodiscard]] bool hasTarget() const { return hasTarget_; }

  // Where the marker heads and how it turns for a target point on a screen of that size (pixels).
  struct Placement {
    glm::vec2 position;
    float angle;
  };
  [[nodiscard]] static Placement Place(glm::vec2 targetOnScreen, glm::vec2 screenSize, glm::vec2 offset,
                                       float canvasScale);

 private:
  void Show();

  Engine::Ref<Engine::UI::Canvas> canvas_;
  bool visible_ = true;
  bool hasTarget_ = false;
};

}  // namespace Game::UI
