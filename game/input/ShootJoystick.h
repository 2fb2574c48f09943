#pragma once
// Game::Input::ShootJoystick: the aiming and firing stick. The engine axes "Horizontal2Android" and
// "Vertical2Android" (keys, the pad's right stick) push it from inside. Beyond them, while the "Fire"
// button is held (Space, the left mouse button, the pad's A or right trigger) and no aim axis is pushed:
// with the left mouse button down (and m_allowMouseOverride) the output points from the screen centre,
// where the camera keeps the fighter, to the mouse; otherwise it repeats the last aimed direction (down
// before any aim). So every device fires through this one stick and the same switches stop them all.
#include <string>

#include "engine/input/Input.h"
#include "game/input/VirtualJoystick.h"

namespace Game::Input {

class ShootJoystick : public VirtualJoystick {
 public:
  std::string m_fireAxis = "Fire";
  bool m_allowMouseOverride = true;

  ShootJoystick() { m_allowHide = false; }
  static void Describe(Engine::TypeBuilder<ShootJoystick>& type);

  void Awake() override;
  void Update() override;

 protected:
  [[nodiscard]] glm::vec2 OverrideAxes() const override;

 private:
  [[nodiscard]] glm::vec2 FireDirection() const;

  Engine::AxisId horizontal_, vertical_, fire_;
  glm::vec2 lastAim_{0.0f, -1.0f};
};

}  // namespace Game::Input
