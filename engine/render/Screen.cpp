/*
 * Stores the drawn size and pixel scale, raising each dimension to at least 1 and replacing a
 * non-positive scale with 1.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine {

namespace {
const EngineContext::Registration<Screen::State> registration{EngineContext::Part::Screen};
}

void Screen::setSize(glm::ivec2 size, float pixelScale) {
  state().size = {std::max(size.x, 1), std::max(size.y, 1)};
  state().pixelScale = pixelScale > 0.0f ? pixelScale : 1.0f;
}

}  // namespace Engine
