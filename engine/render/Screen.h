#pragma once
// Engine::Screen: the size in pixels of what is being drawn to (the window's drawable, or the offscreen
// surface). An engine singleton written by the render module at the start of every frame, read by
// cameras and the UI toolkit. Before any window exists it answers 1280 x 720.
#include <glm/vec2.hpp>

namespace Engine {

class Screen {
 public:
  [[nodiscard]] static int width() { return size_.x; }
  [[nodiscard]] static int height() { return size_.y; }
  [[nodiscard]] static glm::ivec2 size() { return size_; }
  // Drawable pixels per window point (2 on a typical high-DPI screen).
  [[nodiscard]] static float pixelScale() { return pixelScale_; }

  // The render module's side (and tests that draw without one).
  static void setSize(glm::ivec2 size, float pixelScale = 1.0f);

 private:
  static inline glm::ivec2 size_{1280, 720};
  static inline float pixelScale_ = 1.0f;
};

}  // namespace Engine
