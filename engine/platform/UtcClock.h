#pragma once
// Engine::UtcClock: the current time as Unix seconds (UTC), and calendar arithmetic on Unix seconds.
//
// The calendar functions are pure and use the proleptic Gregorian calendar in UTC only: no time zone,
// no locale, no leap seconds. Days start at 00:00:00 UTC; times before 1970 are negative and still
// fall in the right day. A clock can be frozen at a chosen time for tests (setFakeNow) and then only
// moves when advanced.
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

class UtcClock {
 public:
  static constexpr std::int64_t kSecondsPerDay = 86400;

  struct DateParts {
    int year = 1970;
    int month = 1;  // 1 ... 12
    int day = 1;    // 1 ... 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfYear = 1;  // 1 ... 366
    int dayOfWeek = 4;  // 0 = Sunday ... 6 = Saturday
  };

  [[nodiscard]] std::int64_t Now() const;
  void setFakeNow(std::optional<std::int64_t> unixSeconds) { fakeNow_ = unixSeconds; }
  // Moves a fake clock; does nothing to a real one.
  void AdvanceFake(std::int64_t seconds) {
    if (fakeNow_) *fakeNow_ += seconds;
  }
  [[nodiscard]] bool isFake() const { return fakeNow_.has_value(); }

  [[nodiscard]] static std::int64_t StartOfDay(std::int64_t unixSeconds);
  [[nodiscard]] static std::int64_t AddDays(std::int64_t unixSeconds, std::int64_t days) {
    return unixSeconds + days * kSecondsPerDay;
  }
  // Calendar days from the day of `from` to the day of `to` (23:59 -> 00:01 the next day is 1).
  [[nodiscard]] static std::int64_t DaysBetween(std::int64_t from, std::int64_t to);
  [[nodiscard]] static DateParts Parts(std::int64_t unixSeconds);
  // Unix seconds of a UTC date and time; month and day must be valid for that year.
  [[nodiscard]] static std::int64_t FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0);
  // "2024-02-29T13:05:09Z"
  [[nodiscard]] static std::string Iso8601(std::int64_t unixSeconds);

 private:
  std::optional<std::int64_t> fakeNow_;
};

}  // namespace Engine
