#pragma once
// Engine::Camera: an orthographic 2D camera looking at the world from its object's position.
//
// orthographicSize is half the visible height in world units; the visible width follows the screen's
// aspect ratio. Screen points are in pixels with the origin at the bottom-left of the screen (as touch
// and mouse positions are given to game code). Camera::main() is the enabled camera tagged "MainCamera"
// that was enabled first, or else the first enabled camera; null when there is none.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/EngineContext.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {

struct WorldRect {
  glm::vec2 min{0, 0};
  glm::vec2 max{0, 0};
  [[nodiscard]] bool Overlaps(const WorldRect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
};

class Camera : public Behaviour {
 public:
  [[nodiscard]] static Camera* main();

  [[nodiscard]] float orthographicSize() const { return m_orthographicSize; }
  void setOrthographicSize(float size) { m_orthographicSize = size > 0.0f ? size : m_orthographicSize; }
  [[nodiscard]] Color backgroundColor() const { return m_backgroundColor; }
  void setBackgroundColor(Color color) { m_backgroundColor = color; }

  [[nodiscard]] float aspect() const;
  [[nodiscard]] glm::mat4 viewProjection() const;
  [[nodiscard]] glm::vec2 WorldToScreenPoint(glm::vec2 world) const;
  [[nodiscard]] glm::vec2 ScreenToWorldPoint(glm::vec2 screen) const;
  // 0..1 across the screen, bottom-left origin.
  [[nodiscard]] glm::vec2 WorldToViewportPoint(glm::vec2 world) const;
  [[nodiscard]] WorldRect visibleRect() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Camera>& type) {
    type.field("m_orthographicSize", &Camera::m_orthographicSize)
        .field("m_backgroundColor", &Camera::m_backgroundColor);
  }

 private:
  [[nodiscard]] glm::vec2 halfExtent() const;
  // The engine context's part, in enable order.
  static std::vector<Camera*>& Enabled() {
    return EngineContext::Get<std::vector<Camera*>>(EngineContext::Part::Cameras);
  }
  float m_orthographicSize = 5.0f;
  Color m_backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace Engine
