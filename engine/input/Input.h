#pragma once
// Engine::Input: what the player presses, as game and UI code read it (keyboard, mouse, touch, game
// controllers and the scripted input of --script all feed the same state).
//
// The state is updated once per frame, before any physics step or Update of the frame, so every reader
// in a frame sees the same values. Axes are named in assets/input/axes.json; look a name up once with
// FindAxis (an unknown name logs one error naming it and answers an AxisId that reads as 0). The engine's
// input is never switched off: a game that stops reading its own controls leaves the UI's intact.
// Mouse positions are pixels from the bottom-left of the window.
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

struct AxisId {
  int index = -1;
  [[nodiscard]] bool valid() const { return index >= 0; }
};

class Input {
 public:
  [[nodiscard]] static AxisId FindAxis(std::string_view name);
  // Smoothed value in [-1, 1].
  [[nodiscard]] static float GetAxis(AxisId axis);
  // -1, 0 or 1 for keys; the stick itself (dead zone applied) for controllers and scripts.
  [[nodiscard]] static float GetAxisRaw(AxisId axis);
  // By name: looked up on every call; prefer an AxisId in code that runs every frame.
  [[nodiscard]] static float GetAxis(std::string_view name) { return GetAxis(FindAxis(name)); }
  [[nodiscard]] static float GetAxisRaw(std::string_view name) { return GetAxisRaw(FindAxis(name)); }

  // A button is an axis seen as pressed while its raw value is non-zero ("Fire").
  [[nodiscard]] static bool GetButton(AxisId axis);
  [[nodiscard]] static bool GetButtonDown(AxisId axis);
  [[nodiscard]] static bool GetButtonUp(AxisId axis);

  [[nodiscard]] static bool GetKey(KeyCode key);
  [[nodiscard]] static bool GetKeyDown(KeyCode key);
  [[nodiscard]] static bool GetKeyUp(KeyCode key);
  // The platform back key was pressed this frame: Escape, a controller's Back, or the system back key.
  [[nodiscard]] static bool backKeyDown();
  [[nodiscard]] static bool anyKeyDown();
  // Any key, button or click, or a finger put down, this frame: "press a key or tap".
  [[nodiscard]] static bool anyKeyOrTapDown();

  [[nodiscard]] static glm::vec2 mousePosition();
  // 0 left, 1 right, 2 middle.
  [[nodiscard]] static bool GetMouseButton(int button);
  [[nodiscard]] static bool GetMouseButtonDown(int button);
  [[nodiscard]] static bool GetMouseButtonUp(int button);

  [[nodiscard]] static int touchCount();
  [[nodiscard]] static const Touch& GetTouch(int index);
  [[nodiscard]] static std::span<const Touch> touches();

  // Names of the attached game controllers, in the order they were plugged in.
  [[nodiscard]] static std::vector<std::string> GetJoystickNames();
  [[nodiscard]] static glm::vec2 screenSize();
  // What the player last pressed, clicked, touched or pushed (None before any input).
  [[nodiscard]] static InputDevice lastUsedDevice();
  // The first key of `device` that pushes the axis to its positive (or negative) side as the bindings
  // stand now, so a remap shows at once: a keyboard key for KeyboardMouse (mouse buttons left out), a pad
  // button for Controller. None for touch, for no device, and when the device has no such key.
  [[nodiscard]] static KeyCode ButtonKey(AxisId axis, InputDevice device, bool positive = true);
  // Shakes the attached controllers' motors (0 .. 1 each) for a while, at the end of this frame. Output
  // only: nothing the game reads depends on it.
  static void Rumble(float lowMotor, float highMotor, int milliseconds);
};

}  // namespace Engine
