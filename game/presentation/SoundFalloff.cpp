/*
 * Converts an emitter's offset from the main camera into a range test, a volume and a stereo pan.
 */
#include "game/presentation/SoundFalloff.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Game::Audio {

glm::vec2 SoundFalloff::OffsetFromListener(const Engine::Component& emitter) {
  const Engine::Camera* listener = Engine::Camera::main();
  if (!listener) return {0.0f, 0.0f};
  return emitter.transform().position() - listener->transform().position();
}

bool SoundFalloff::OutOfRange(glm::vec2 offset) const {
  return glm::length(offset) > maxDistance;
}

float SoundFalloff::Volume(glm::vec2 offset) const {
  // With the default 5 and 20, a distance of 12.5 gives 1 - 7.5 / 15 = 0.5.
  const float distance = glm::length(offset);
  if (distance > maxDistance) return 0.0f;
  if (distance <= minDistance) return 1.0f;
  // Here minDistance < distance <= maxDistance, so the span is never zero.
  return 1.0f - (distance - minDistance) / (maxDistance - minDistance);
}

float SoundFalloff::Pan(glm::vec2 offset) const {
  // Avoids dividing by zero when no range is set. With a range of 20, an offset of -10 pans to
  // -0.5.
  if (maxDistance <= 0.0f) return 0.0f;
  return std::clamp(offset.x / maxDistance, -1.0f, 1.0f);
}

}  // namespace Game::Audio
