#pragma once
// Engine::ColliderShape: one convex piece or chain of a collider, in the collider object's local space
// (offset applied, scale not yet). The physics world turns these into Box2D shapes, so no Box2D type
// appears in the collider classes game code includes.
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

struct ColliderShape {
  enum class Kind : std::uint8_t { Circle, Polygon, Chain };
  Kind kind = Kind::Circle;
  glm::vec2 center{0.0f, 0.0f};   // circles
  float radius = 0.0f;            // circles
  std::vector<glm::vec2> points;  // polygons (convex, 3 to 8 points) and chains
  bool loop = false;              // chains: closed
};

}  // namespace Engine
