#include "engine/audio/StandardErrorCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

namespace Engine {
namespace {

TEST(StandardErrorCaptureTest, KeepsWhatACallPrintsAndGivesStandardErrorBack) {
  const std::string first = CaptureStandardError([] { std::fprintf(stderr, "ALSA lib pcm.c: noise\n"); });
  EXPECT_EQ(first, "ALSA lib pcm.c: noise\n");
  // Standard error is back: a second capture sees only its own call, not a line written between.
  std::fprintf(stderr, "between captures\n");
  EXPECT_EQ(CaptureStandardError([] { std::fputs("second", stderr); }), "second");
  EXPECT_EQ(CaptureStandardError([] {}), "");
}

TEST(StandardErrorCaptureTest, AThrowingCallStillGivesStandardErrorBack) {
  EXPECT_THROW((void)CaptureStandardError([] { throw std::runtime_error("device"); }), std::runtime_error);
  EXPECT_EQ(CaptureStandardError([] { std::fputs("after", stderr); }), "after");
}

}  // namespace
}  // namespace Engine
