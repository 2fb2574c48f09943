#pragma once
// Engine::InputDevice: the kind of device the player last used. Keyboard and mouse count as one, as their
// prompts and on-screen controls do. None until the first key, click, mouse move, touch or pad input of
// the run; a script's axis values stand in for no device.
#include <cstdint>

namespace Engine {

enum class InputDevice : std::uint8_t { None = 0, KeyboardMouse = 1, Touch = 2, Controller = 3 };

}  // namespace Engine
