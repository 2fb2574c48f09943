/*
 * Pins down the conversions between the four facings and 2D vectors, the quarter and half turns on
 * both, free rotation and signed angles in degrees, and a generic clamp. Y points up, positive
 * angles turn counter-clockwise and angles are measured from up, so left is +90. The turns of
 * facings and of vectors are checked against each other, so a change to one set has to be matched
 * in the other.
 */
#include "game/types/GeometryHelper.h"

#include <gtest/gtest.h>

#include "game/types/MathHelper.h"

namespace {

using Game::Helpers::GeometryHelper;
using Game::Helpers::MathHelper;
using Game::Types::Direction;

// Leaves room for rounding in the trigonometry: in float, the cosine of 90 degrees comes out near
// zero but not exactly zero.
constexpr float kTolerance = 1e-5f;

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

constexpr Direction kAll[] = {Direction::Down, Direction::Right, Direction::Left, Direction::Up};
// One value past the last facing and one before the first.
const Direction kUndefined[] = {static_cast<Direction>(4), static_cast<Direction>(-1)};

TEST(GeometryHelperTest, SnapsVectorsToFacingsWithDiagonalsGoingVertical) {
  struct Case {
    glm::vec2 vector;
    Direction expected;
  };
  // A sideways facing needs |x| strictly greater than |y|: {1, 1} gives Up, but {1.0001, 1} gives
  // Right. Otherwise the sign of y decides, and y = 0 counts as Down, which covers the zero vector
  // and negative zero.
  const Case cases[] = {
      {{1, 1}, Direction::Up},      {{-1, 1}, Direction::Up},         {{1, -1}, Direction::Down},
      {{-1, -1}, Direction::Down},  {{0, 0}, Direction::Down},        {{2, 1}, Direction::Right},
      {{-2, 1}, Direction::Left},   {{1.0001f, 1}, Direction::Right}, {{-1.0001f, -1}, Direction::Left},
      {{0, 0.001f}, Direction::Up}, {{0, -3}, Direction::Down},       {{-0.0f, 0.0f}, Direction::Down},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GeometryHelper::GetDirectionForVector(c.vector), c.expected) << c.vector.x << "," << c.vector.y;
}

TEST(GeometryHelperTest, FacingVectorsFollowTheEnumerationOrder) {
  ExpectNear(GeometryHelper::GetVectorForDirection(Direction::Down), {0, -1});
  ExpectNear(GeometryHelper::GetVectorForDirection(Direction::Right), {1, 0});
  ExpectNear(GeometryHelper::GetVectorForDirection(Direction::Left), {-1, 0});
  ExpectNear(GeometryHelper::GetVectorForDirection(Direction::Up), {0, 1});
  // Going to a vector and back must return the same facing for all four values.
  for (Direction d : kAll)
    EXPECT_EQ(GeometryHelper::GetDirectionForVector(GeometryHelper::GetVectorForDirection(d)), d);
}

TEST(GeometryHelperTest, QuarterTurnsMatchTheirVectorTwins) {
  for (Direction d : kAll) {
    const glm::vec2 v = GeometryHelper::GetVectorForDirection(d);
    EXPECT_EQ(GeometryHelper::GetDirectionAtLeft(GeometryHelper::GetDirectionAtRight(d)), d);
    EXPECT_EQ(GeometryHelper::GetDirectionAtRight(GeometryHelper::GetDirectionAtLeft(d)), d);
    EXPECT_EQ(GeometryHelper::GetOppositeDirection(GeometryHelper::GetOppositeDirection(d)), d);
    // Turning the facing and then converting it must match converting it and then turning the
    // vector.
    ExpectNear(GeometryHelper::GetVectorForDirection(GeometryHelper::GetDirectionAtLeft(d)),
               GeometryHelper::GetLeftVector(v));
    ExpectNear(GeometryHelper::GetVectorForDirection(GeometryHelper::GetDirectionAtRight(d)),
               GeometryHelper::GetRightVector(v));
    ExpectNear(GeometryHelper::GetVectorForDirection(GeometryHelper::GetOppositeDirection(d)),
               GeometryHelper::GetOppositeVector(v));
  }
  // A fighter facing down has its left on screen-right.
  ExpectNear(GeometryHelper::GetLeftVector({0, -1}), {1, 0});
  EXPECT_EQ(GeometryHelper::GetDirectionAtLeft(Direction::Down), Direction::Right);
}

TEST(GeometryHelperTest, UndefinedDirectionsGiveDown) {
  // Values outside the four facings are neither passed through nor turned; each of the three turns
  // falls back to Down.
  for (Direction d : kUndefined) {
    EXPECT_EQ(GeometryHelper::GetDirectionAtLeft(d), Direction::Down);
    EXPECT_EQ(GeometryHelper::GetDirectionAtRight(d), Direction::Down);
    EXPECT_EQ(GeometryHelper::GetOppositeDirection(d), Direction::Down);
  }
}

TEST(GeometryHelperTest, VectorTurnsDoNotNormalise) {
  // Left is (-y, x) and right is (y, -x), so the length of 5 is kept and callers get a unit vector
  // only if they pass one in.
  ExpectNear(GeometryHelper::GetLeftVector({3, 4}), {-4, 3});
  ExpectNear(GeometryHelper::GetRightVector({3, 4}), {4, -3});
  ExpectNear(GeometryHelper::GetOppositeVector({3, 4}), {-3, -4});
}

TEST(GeometryHelperTest, RotatesCounterClockwiseInDegrees) {
  ExpectNear(GeometryHelper::Rotate({0, 1}, 90), {-1, 0});
  ExpectNear(GeometryHelper::Rotate({1, 0}, 90), {0, 1});
  ExpectNear(GeometryHelper::Rotate({1, 0}, -90), {0, -1});
  ExpectNear(GeometryHelper::Rotate({2, 0}, 180), {-2, 0});
  ExpectNear(GeometryHelper::Rotate({1, 0}, 45), {0.70710678f, 0.70710678f});
  // A zero turn must return the input bit for bit, hence the exact comparisons: with cosine 1 and
  // sine 0 there is nothing to round.
  const glm::vec2 v{0.3f, -7.5f};
  const glm::vec2 same = GeometryHelper::Rotate(v, 0);
  EXPECT_EQ(same.x, v.x);
  EXPECT_EQ(same.y, v.y);
}

TEST(GeometryHelperTest, SignedAngleFromUp) {
  struct Case {
    glm::vec2 vector;
    float expected;
  };
  // Vectors to the left give positive angles and those to the right negative ones. The zero vector
  // has no direction and is defined as 0.
  const Case cases[] = {
      {{-1, 0}, 90}, {{1, 0}, -90},   {{0, -1}, 180},  {{0, 1}, 0}, {{-1, 1}, 45},
      {{1, 1}, -45}, {{1, -1}, -135}, {{-5, -5}, 135}, {{0, 0}, 0},
  };
  // The tolerance is wider than kTolerance because neighbouring floats near 180 are already about
  // 1.5e-5 apart.
  for (const Case& c : cases)
    EXPECT_NEAR(GeometryHelper::Angle(c.vector), c.expected, 1e-3f) << c.vector.x << "," << c.vector.y;
  // Straight down with x = 0 is +180, never -180.
  EXPECT_GT(GeometryHelper::Angle({0, -2}), 0.0f);
  // The angle is the rotation that turns up onto the vector.
  const glm::vec2 target{-0.6f, -0.8f};
  // The target has length 1, as it must, because rotating the unit up vector keeps its length; the
  // angle here is about 143.13 degrees.
  ExpectNear(GeometryHelper::Rotate({0, 1}, GeometryHelper::Angle(target)), target);
}

// The order of the two tests matters only when the bounds are crossed: for 3 with bounds 5 and 1,
// testing the upper bound first would give 1 instead of 5. std::clamp is no substitute, since its
// behaviour is undefined for crossed bounds.
TEST(GeometryHelperTest, ClampTestsTheLowerBoundFirst) {
  EXPECT_EQ(MathHelper::Clamp(5, 0, 10), 5);
  EXPECT_EQ(MathHelper::Clamp(-1, 0, 10), 0);
  EXPECT_EQ(MathHelper::Clamp(11, 0, 10), 10);
  EXPECT_EQ(MathHelper::Clamp(3, 5, 1), 5);  // crossed bounds: below min gives min
  EXPECT_EQ(MathHelper::Clamp(7, 5, 1), 1);  // crossed bounds: otherwise above max gives max
  EXPECT_FLOAT_EQ(MathHelper::Clamp(0.5f, 1.0f, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(MathHelper::Clamp(2.5f, 0.0f, 1.0f), 1.0f);
}

}  // namespace
