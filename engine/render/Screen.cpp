#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine {

void Screen::setSize(glm::ivec2 size, float pixelScale) {
  size_ = {std::max(size.x, 1), std::max(size.y, 1)};
  pixelScale_ = pixelScale > 0.0f ? pixelScale : 1.0f;
}

}  // namespace Engine
