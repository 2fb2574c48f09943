/*
 * Maps between world, viewport and screen coordinates for an orthographic camera centred on its
 * transform. The conversions all build on halfExtent(), so they agree on the visible area.
 * Enabling and disabling a camera maintains the list that main() searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace Engine {

namespace {
const EngineContext::Registration<std::vector<Camera*>> registration{EngineContext::Part::Cameras};
}

ENGINE_REGISTER_TYPE(Camera, Behaviour);

// The first enabled camera with the tag wins; failing that, the one enabled earliest. Null when
// none is enabled, so callers must check.
Camera* Camera::main() {
  for (Camera* camera : Enabled())
    if (camera->CompareTag("MainCamera")) return camera;
  return Enabled().empty() ? nullptr : Enabled().front();
}

void Camera::OnEnable() {
  Enabled().push_back(this);
}
void Camera::OnDisable() {
  std::erase(Enabled(), this);
}

float Camera::aspect() const {
  // Converted before dividing, since integer division would turn 16:9 into 1.
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

glm::vec2 Camera::halfExtent() const {
  return {m_orthographicSize * aspect(), m_orthographicSize};
}

glm::mat4 Camera::viewProjection() const {
  const glm::vec2 center = transform().position();
  const glm::vec2 half = halfExtent();
  return glm::ortho(center.x - half.x, center.x + half.x, center.y - half.y, center.y + half.y, -1.0f, 1.0f);
}

glm::vec2 Camera::WorldToViewportPoint(glm::vec2 world) const {
  const glm::vec2 half = halfExtent();
  // Gives 0 to 1 across the view, and values outside that for points out of sight. With half
  // extent (10, 5) centred on the origin, (10, 5) maps to (1, 1).
  return (world - transform().position() + half) / (2.0f * half);
}

glm::vec2 Camera::WorldToScreenPoint(glm::vec2 world) const {
  return WorldToViewportPoint(world) * glm::vec2(Screen::size());
}

glm::vec2 Camera::ScreenToWorldPoint(glm::vec2 screen) const {
  const glm::vec2 half = halfExtent();
  // Inverse of WorldToScreenPoint(): screen (0, 0) is the corner with the smallest world x and y.
  return transform().position() - half + screen / glm::vec2(Screen::size()) * (2.0f * half);
}

WorldRect Camera::visibleRect() const {
  const glm::vec2 center = transform().position();
  const glm::vec2 half = halfExtent();
  return {center - half, center + half};
}

}  // namespace Engine
