/*
 * Reads the system clock, or a frozen value when one is set, and converts between Unix seconds and
 * UTC calendar fields. The calendar functions keep no state and rest on DayOf(), so they agree on
 * where a day begins.
 */
#include "engine/platform/UtcClock.h"

#include <chrono>
#include <cstdio>

namespace Engine {

namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

sys_days DayOf(std::int64_t unixSeconds) {
  // Floors instead of truncating towards zero: -1 belongs to 1969-12-31, where plain division
  // would put it in 1970-01-01.
  return floor<days>(sys_seconds{seconds{unixSeconds}});
}

}  // namespace

std::int64_t UtcClock::Now() const {
  if (fakeNow_) return *fakeNow_;
  return floor<seconds>(std::chrono::system_clock::now()).time_since_epoch().count();
}

std::int64_t UtcClock::StartOfDay(std::int64_t unixSeconds) {
  return sys_seconds{DayOf(unixSeconds)}.time_since_epoch().count();
}

std::int64_t UtcClock::DaysBetween(std::int64_t from, std::int64_t to) {
  // Both times are reduced to their day first, so hours do not count. The result is negative when
  // `to` falls on an earlier day.
  return (DayOf(to) - DayOf(from)).count();
}

UtcClock::DateParts UtcClock::Parts(std::int64_t unixSeconds) {
  const sys_days day = DayOf(unixSeconds);
  const std::chrono::year_month_day date{day};
  // Runs from 0 to 86399 even before 1970: for -1 the day starts at -86400, leaving 86399, which
  // is 23:59:59.
  const std::int64_t secondOfDay = unixSeconds - StartOfDay(unixSeconds);
  const sys_days newYear{date.year() / std::chrono::January / 1};
  return DateParts{
      .year = static_cast<int>(date.year()),
      .month = static_cast<int>(static_cast<unsigned>(date.month())),
      .day = static_cast<int>(static_cast<unsigned>(date.day())),
      .hour = static_cast<int>(secondOfDay / 3600),
      .minute = static_cast<int>(secondOfDay / 60 % 60),
      .second = static_cast<int>(secondOfDay % 60),
      .dayOfYear = static_cast<int>((day - newYear).count() + 1),
      .dayOfWeek = static_cast<int>(std::chrono::weekday{day}.c_encoding()),
  };
}

std::int64_t UtcClock::FromParts(int year, int month, int day, int hour, int minute, int second) {
  const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                      std::chrono::day{static_cast<unsigned>(day)}};
  // The time fields are added without a range check, so hour 24 means midnight of the next day.
  // 1970-01-02 01:00:00 gives 86400 + 3600 = 90000.
  return sys_seconds{date}.time_since_epoch().count() + hour * 3600 + minute * 60 + second;
}

std::string UtcClock::Iso8601(std::int64_t unixSeconds) {
  const DateParts parts = Parts(unixSeconds);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", parts.year, parts.month, parts.day,
                parts.hour, parts.minute, parts.second);
  return text;
}

}  // namespace Engine
