#pragma once
// Engine::Screen: the size in pixels of what is being drawn to (the window's drawable, or the offscreen
// surface). A part of the engine context, written by the render module at the start of every frame, read
// by cameras and the UI toolkit. Before any window exists it answers 1280 x 720.
#include <glm/vec2.hpp>

#include "engine/core/EngineContext.h"

namespace Engine {

class Screen {
 public:
  [[nodiscard]] static int width() { return state().size.x; }
  [[nodiscard]] static int height() { return state().size.y; }
  [[nodiscard]] static glm::ivec2 size() { return state().size; }
  // Drawable pixels per window point (2 on a typical high-DPI screen).
  [[nodiscard]] static float pixelScale() { return state().pixelScale; }

  // The render module's side (and tests that draw without one).
  static void setSize(glm::ivec2 size, float pixelScale = 1.0f);

  struct State {
    glm::ivec2 size{1280, 720};
    float pixelScale = 1.0f;
  };

 private:
  static State& state() { return EngineContext::Get<State>(EngineContext::Part::Screen); }
};

}  // namespace Engine
