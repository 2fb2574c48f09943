/*
 * Checks the calendar arithmetic on signed 64-bit seconds since 1970 in UTC, and the clock that
 * can be set to a fake time. Times are split into parts and joined again, moved by days and cut
 * back to midnight, with leap years, year ends and times before 1970 as the edge cases. Most
 * expected values in the later tests are built with FromParts, so they lean on the round trip
 * proved by the first one.
 */
#include "engine/platform/UtcClock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Engine {
namespace {

// The last two parts are the day of the year, counted from 1, and the weekday, counted from Sunday
// as 0: 1 January 1970 was a Thursday, hence 4. In 2024 March starts on day 61, in 2100 on day 60.
TEST(UtcClock, DatePartsAcrossBoundaries) {
  const struct {
    std::int64_t time;
    UtcClock::DateParts parts;
  } cases[] = {
      {0, {1970, 1, 1, 0, 0, 0, 1, 4}},
      {-1, {1969, 12, 31, 23, 59, 59, 365, 3}},
      {951782400, {2000, 2, 29, 0, 0, 0, 60, 2}},      // leap day of a century leap year
      {1709251199, {2024, 2, 29, 23, 59, 59, 60, 4}},  // last second of a leap day
      {1709251200, {2024, 3, 1, 0, 0, 0, 61, 5}},
      {1735689599, {2024, 12, 31, 23, 59, 59, 366, 2}},  // day 366
      {1735689600, {2025, 1, 1, 0, 0, 0, 1, 3}},
      {4107542400, {2100, 3, 1, 0, 0, 0, 60, 1}},    // 2100 has no leap day
      {4294967295, {2106, 2, 7, 6, 28, 15, 38, 0}},  // the last unsigned 32-bit second
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    const UtcClock::DateParts p = UtcClock::Parts(c.time);
    EXPECT_EQ(p.year, c.parts.year);
    EXPECT_EQ(p.month, c.parts.month);
    EXPECT_EQ(p.day, c.parts.day);
    EXPECT_EQ(p.hour, c.parts.hour);
    EXPECT_EQ(p.minute, c.parts.minute);
    EXPECT_EQ(p.second, c.parts.second);
    EXPECT_EQ(p.dayOfYear, c.parts.dayOfYear);
    EXPECT_EQ(p.dayOfWeek, c.parts.dayOfWeek);
    EXPECT_EQ(UtcClock::FromParts(p.year, p.month, p.day, p.hour, p.minute, p.second), c.time);
  }
}

TEST(UtcClock, StartOfDayAndNextMidnight) {
  // The hour is given and the minute and second are left to their defaults.
  const std::int64_t leapNoon = UtcClock::FromParts(2024, 2, 29, 12);
  EXPECT_EQ(UtcClock::StartOfDay(leapNoon), UtcClock::FromParts(2024, 2, 29));
  EXPECT_EQ(UtcClock::StartOfDay(UtcClock::AddDays(leapNoon, 1)), UtcClock::FromParts(2024, 3, 1));
  // One second before the new year plus a day is 1 January at 23:59:59, which is cut back to that
  // day's midnight.
  EXPECT_EQ(UtcClock::StartOfDay(UtcClock::AddDays(UtcClock::FromParts(2023, 12, 31, 23, 59, 59), 1)),
            UtcClock::FromParts(2024, 1, 1));
  EXPECT_EQ(UtcClock::StartOfDay(UtcClock::FromParts(2024, 3, 1)), UtcClock::FromParts(2024, 3, 1));
  // Division that rounds toward zero would put -1 in day 0 and answer 0. It has to round down to
  // day -1, which starts at -86400.
  EXPECT_EQ(UtcClock::StartOfDay(-1), -86400) << "before 1970 the day still starts at its midnight";
}

// Midnights crossed are counted, not spans of 24 hours: 23:59 to 00:01 is one day though only two
// minutes pass, and 00:00 to 23:59:59 is none. Going backwards gives a negative count.
TEST(UtcClock, DaysBetweenCountsCalendarDays) {
  const struct {
    std::int64_t from;
    std::int64_t to;
    std::int64_t days;
  } cases[] = {
      {UtcClock::FromParts(2024, 1, 1, 23, 59), UtcClock::FromParts(2024, 1, 2, 0, 1), 1},
      {UtcClock::FromParts(2024, 1, 2, 0, 0), UtcClock::FromParts(2024, 1, 2, 23, 59, 59), 0},
      {UtcClock::FromParts(2024, 2, 28), UtcClock::FromParts(2024, 3, 1), 2},
      {UtcClock::FromParts(2023, 2, 28), UtcClock::FromParts(2023, 3, 1), 1},
      {UtcClock::FromParts(2024, 12, 31, 12), UtcClock::FromParts(2025, 1, 1), 1},
      {UtcClock::FromParts(2024, 3, 1), UtcClock::FromParts(2024, 2, 28), -2},
      {0, UtcClock::FromParts(2024, 1, 1), 19723},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(UtcClock::Iso8601(c.from) + " -> " + UtcClock::Iso8601(c.to));
    EXPECT_EQ(UtcClock::DaysBetween(c.from, c.to), c.days);
  }
}

TEST(UtcClock, IsoTextAndFakeTime) {
  EXPECT_EQ(UtcClock::Iso8601(1709211909), "2024-02-29T13:05:09Z");
  UtcClock clock;
  const auto real =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  EXPECT_NEAR(static_cast<double>(clock.Now()), static_cast<double>(real), 2.0);
  // Advancing has no effect while no fake time is set, and must not switch the clock to fake time.
  clock.AdvanceFake(100);
  EXPECT_FALSE(clock.isFake());
  clock.setFakeNow(1709251199);
  clock.AdvanceFake(1);
  EXPECT_EQ(clock.Now(), 1709251200);
  clock.setFakeNow(std::nullopt);
  // Compared with the system time taken at the start of the test, so everything in between has to
  // fit in the two seconds of tolerance.
  EXPECT_NEAR(static_cast<double>(clock.Now()), static_cast<double>(real), 2.0);
}

}  // namespace
}  // namespace Engine
