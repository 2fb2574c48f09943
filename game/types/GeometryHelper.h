#pragma once
// Game::Helpers::GeometryHelper: facings, quarter turns and rotations in the arena's plane. Angles are in
// degrees, counter-clockwise positive (+x towards +y, +y up the screen).
//
// Direction functions answer Down for a value outside the four facings. The vector helpers apply their
// turn to whatever they are given (they do not normalise). Results are returned by value; the shared
// buffers they pass through make them main-thread only, like every other caller of this class.
#include <array>
#include <glm/vec2.hpp>

#include "game/types/Direction.h"

namespace Game::Helpers {

class GeometryHelper {
 public:
  using Direction = Types::Direction;

  // The unit vectors of the facings, indexed by the enumeration values.
  static const std::array<glm::vec2, 4> directionsVector;

  [[nodiscard]] static glm::vec2 GetVectorForDirection(Direction direction);
  // Diagonals (|x| == |y|) snap to the vertical facing; the zero vector gives Down.
  [[nodiscard]] static Direction GetDirectionForVector(glm::vec2 vector);
  [[nodiscard]] static Direction GetDirectionAtLeft(Direction direction);  // a quarter turn counter-clockwise
  [[nodiscard]] static Direction GetDirectionAtRight(Direction direction);  // a quarter turn clockwise
  [[nodiscard]] static Direction GetOppositeDirection(Direction direction);

  [[nodiscard]] static glm::vec2 GetLeftVector(glm::vec2 normalizedVector);      // (-y, x)
  [[nodiscard]] static glm::vec2 GetRightVector(glm::vec2 normalizedVector);     // (y, -x)
  [[nodiscard]] static glm::vec2 GetOppositeVector(glm::vec2 normalizedVector);  // (-x, -y)

  // `v` turned counter-clockwise by `theta` degrees.
  [[nodiscard]] static glm::vec2 Rotate(glm::vec2 v, float theta);
  // The signed angle from up to `vector`: positive towards the left, negative towards the right, 180 for
  // straight down. It is the rotation that turns a sprite drawn pointing up towards the vector.
  [[nodiscard]] static float Angle(glm::vec2 vector);

 private:
  [[nodiscard]] static bool IsValid(Direction direction);
  static glm::vec2 vector;
  static glm::vec2 m_rotateVectorBuffer;
};

}  // namespace Game::Helpers
