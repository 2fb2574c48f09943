// The daily reward popup's countdown text: hours, minutes and seconds of at least two digits each, and
// nothing below zero (a countdown that ran out, or no time check yet).
#include "game/ui/menu/DailyRewardPopup.h"

#include <gtest/gtest.h>

namespace UiFrameworkTest {
namespace {

TEST(DailyRewardCountdown, ShowsHoursMinutesAndSecondsAndStopsAtZero) {
  const struct {
    std::int32_t seconds;
    const char* shown;
  } cases[] = {{3725, "01:02:05"}, {86400, "24:00:00"},  {59, "00:00:59"},     {0, "00:00:00"},
               {-1, "00:00:00"},   {-90000, "00:00:00"}, {360000, "100:00:00"}};
  for (const auto& c : cases)
    EXPECT_EQ(Game::UI::DailyRewardPopup::FormatCountdown(c.seconds), c.shown) << c.seconds;
}

}  // namespace
}  // namespace UiFrameworkTest
