// Distance rules of positional sounds: a straight fade between the two limits and a pan by the
// horizontal offset, clamped at the far distance.
#include <gtest/gtest.h>

#include "game/presentation/SoundFalloff.h"

namespace {

using Game::Audio::SoundFalloff;

struct Case {
  glm::vec2 offset;
  float volume;
  float pan;
  bool outOfRange;
};

TEST(SoundFalloff, FadesLinearlyBetweenTheLimitsAndPansByTheHorizontalOffset) {
  const SoundFalloff rule{5.0f, 20.0f};
  const Case cases[] = {
      {{0.0f, 0.0f}, 1.0f, 0.0f, false},           // at the listener
      {{0.0f, 5.0f}, 1.0f, 0.0f, false},           // the near limit is still full volume
      {{12.5f, 0.0f}, 0.5f, 0.625f, false},        // halfway through the fade
      {{-9.0f, 12.0f}, 0.333333f, -0.45f, false},  // the 2D distance (15), not one axis
      {{10.0f, 0.0f}, 0.666667f, 0.5f, false},     // 10 units to the right pans to 0.5
      {{20.0f, 0.0f}, 0.0f, 1.0f, false},          // the far limit itself is heard (at zero volume)
      {{25.0f, 0.0f}, 0.0f, 1.0f, true},           // beyond: not played; the pan stays clamped
      {{-30.0f, 0.0f}, 0.0f, -1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", " << c.offset.y);
    EXPECT_NEAR(rule.Volume(c.offset), c.volume, 1e-5f);
    EXPECT_NEAR(rule.Pan(c.offset), c.pan, 1e-5f);
    EXPECT_EQ(rule.OutOfRange(c.offset), c.outOfRange);
  }
}

TEST(SoundFalloff, DegenerateLimitsStayFinite) {
  const SoundFalloff equal{10.0f, 10.0f};  // no fade: full up to the limit, out beyond it
  EXPECT_FLOAT_EQ(equal.Volume({10.0f, 0.0f}), 1.0f);
  EXPECT_FLOAT_EQ(equal.Volume({10.5f, 0.0f}), 0.0f);
  const SoundFalloff none{0.0f, 0.0f};  // heard only at the listener, centred
  EXPECT_FLOAT_EQ(none.Volume({0.0f, 0.0f}), 1.0f);
  EXPECT_FLOAT_EQ(none.Pan({0.0f, 0.0f}), 0.0f);
  EXPECT_TRUE(none.OutOfRange({0.1f, 0.0f}));
}

}  // namespace
