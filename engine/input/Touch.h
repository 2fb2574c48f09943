#pragma once
// Engine::Touch: one finger on the screen this frame. Positions are in pixels from the bottom-left.
// A finger is Began in its first frame, Moved or Stationary while down, and Ended (or Canceled) in the
// frame it lifts; it is gone the frame after.
#include <cstdint>
#include <glm/vec2.hpp>

namespace Engine {

enum class TouchPhase : std::uint8_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f, 0.0f};
  glm::vec2 deltaPosition{0.0f, 0.0f};
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
