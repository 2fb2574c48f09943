/*
 * Converts between facings and vectors, and turns vectors by quarter turns or by an angle. The
 * facing functions map enumeration values through a table, a switch or arithmetic and fall back to
 * Down, while the vector functions work on components and pass their results through the static
 * buffers.
 */
#include "game/types/GeometryHelper.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Game::Helpers {

namespace {
// Single-precision pi/180, so rotations round exactly as the authored data expects.
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;
}  // namespace

// Entries follow the numeric order of Direction: Down, Right, Left, Up. Reordering either one
// breaks the lookup.
const std::array<glm::vec2, 4> GeometryHelper::directionsVector = {
    glm::vec2{0.0f, -1.0f}, glm::vec2{1.0f, 0.0f}, glm::vec2{-1.0f, 0.0f}, glm::vec2{0.0f, 1.0f}};
glm::vec2 GeometryHelper::vector{0.0f, 0.0f};
glm::vec2 GeometryHelper::m_rotateVectorBuffer{0.0f, 0.0f};

// An enumeration variable can hold any 32-bit number, so this guards the table index and the
// subtraction in GetOppositeDirection.
bool GeometryHelper::IsValid(Direction direction) {
  const auto value = static_cast<std::int32_t>(direction);
  return value >= 0 && value <= 3;
}

glm::vec2 GeometryHelper::GetVectorForDirection(Direction direction) {
  if (!IsValid(direction)) return directionsVector[0];
  return directionsVector[static_cast<std::size_t>(direction)];
}

GeometryHelper::Direction GeometryHelper::GetDirectionForVector(glm::vec2 v) {
  // The larger component decides: (-3, 2) gives Left, while (2, -2) fails the strict comparison
  // and gives Down.
  if (std::abs(v.x) > std::abs(v.y)) return v.x < 0.0f ? Direction::Left : Direction::Right;
  return v.y > 0.0f ? Direction::Up : Direction::Down;
}

GeometryHelper::Direction GeometryHelper::GetDirectionAtLeft(Direction direction) {
  switch (direction) {
    case Direction::Down:
      return Direction::Right;
    case Direction::Right:
      return Direction::Up;
    case Direction::Left:
      return Direction::Down;
    case Direction::Up:
      return Direction::Left;
  }
  return Direction::Down;
}

GeometryHelper::Direction GeometryHelper::GetDirectionAtRight(Direction direction) {
  switch (direction) {
    case Direction::Down:
      return Direction::Left;
    case Direction::Right:
      return Direction::Down;
    case Direction::Left:
      return Direction::Up;
    case Direction::Up:
      return Direction::Right;
  }
  return Direction::Down;
}

GeometryHelper::Direction GeometryHelper::GetOppositeDirection(Direction direction) {
  if (!IsValid(direction)) return Direction::Down;
  // Opposite facings add up to 3: Down 0 with Up 3, Right 1 with Left 2.
  return static_cast<Direction>(3 - static_cast<std::int32_t>(direction));
}

glm::vec2 GeometryHelper::GetLeftVector(glm::vec2 normalizedVector) {
  vector = {-normalizedVector.y, normalizedVector.x};
  return vector;
}

glm::vec2 GeometryHelper::GetRightVector(glm::vec2 normalizedVector) {
  vector = {normalizedVector.y, -normalizedVector.x};
  return vector;
}

glm::vec2 GeometryHelper::GetOppositeVector(glm::vec2 normalizedVector) {
  vector = -normalizedVector;
  return vector;
}

glm::vec2 GeometryHelper::Rotate(glm::vec2 v, float theta) {
  const float radians = theta * kDegreesToRadians;
  const float s = std::sin(radians);
  const float c = std::cos(radians);
  // Standard rotation matrix: (1, 0) turned by 90 degrees gives about (0, 1).
  m_rotateVectorBuffer = {v.x * c - v.y * s, v.x * s + v.y * c};
  return m_rotateVectorBuffer;
}

float GeometryHelper::Angle(glm::vec2 v) {
  const float length = glm::length(v);
  // The zero vector has no direction; it answers 0, as a vector straight up would.
  if (length <= 0.0f) return 0.0f;
  // Rounding can push the ratio just past 1, where acos would return NaN.
  const float cosine = std::clamp(v.y / length, -1.0f, 1.0f);
  const float unsignedAngle = std::acos(cosine) * kRadiansToDegrees;
  // acos only gives 0 to 180, so the side comes from x: (1, 0) gives -90, (-1, 0) gives 90.
  return v.x > 0.0f ? -unsignedAngle : unsignedAngle;
}

}  // namespace Game::Helpers
